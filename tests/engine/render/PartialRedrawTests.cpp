/*
 * Checks that repainting only the changed parts of a frame gives the same pixels as painting all
 * of it. The fixture builds one scene in the shared SceneManager, and Frame lays it out once and
 * hands it to three renderers, whose results are then compared pixel by pixel. The tests change
 * the scene, call Frame and look at the pixels, the count of repainted pixels or both. The last
 * test drives DirtyRegion directly with made-up draw lists, without a scene or renderer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DirtyRegion.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/VirtualTime.h"

namespace Vexo::Engine {
namespace {

constexpr int Width = 320, Height = 240;

// One scene drawn by three renderers: one keeps its last frame and paints what changed, one
// paints every frame whole, and one paints every frame whole and leaves every blend to SDL.
// After every change all three must hold the same pixels.
class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene manager is shared by all tests, so objects left by an earlier one have to go
        // before this scene is built.
        SceneManager::Main().Reset();
        partial = Renderer::CreateOffscreen(Width, Height);
        whole = Renderer::CreateOffscreen(Width, Height);
        bySdl = Renderer::CreateOffscreen(Width, Height);
        ASSERT_TRUE(partial && whole && bySdl);
        partial->SetFullRedraw(false);
        whole->SetFullRedraw(true);
        bySdl->SetFullRedraw(true);
        bySdl->SetOwnBlends(false);
        texture = Texture2D::Create(32, 32, "rings");
        // Rings of colour and a see-through corner, so that scaling, slicing, turning and
        // blending all show.
        auto* pixels = static_cast<Uint32*>(texture->Surface()->pixels);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The ring number is the larger distance from (16, 16) divided by 4. At (0, 16)
                // that is 16 / 4 = 4, which gives red 240 and green 95; the centre has ring 0, red
                // 0 and green 255.
                const int ring = std::max(std::abs(x - 16), std::abs(y - 16)) / 4;
                const Uint32 alpha = x < 6 && y < 6 ? 0x40u : 0xFFu;
                pixels[y * 32 + x] =
                    (alpha << 24) | (ring * 60u % 256u) << 16 | (255u - ring * 40u) << 8 | 0x30u;
            }
        sprite = Sprite::Create(texture, {}, Vector2::Half(), 100, {8, 8, 8, 8});

        // Siblings are painted in the order they are created, so the order of the boxes below
        // decides which one covers which.
        auto& root = SceneObject::Create("Screen");
        root.AddComponent<Canvas>();
        Box("Background", root, {0, 0, Width, Height}, Color::FromBytes(43, 27, 94));
        sliced = &Box("Sliced", root, {20, 20, 90, 60}, Color::FromBytes(255, 210, 63));
        sliced->SetSprite(sprite);
        sliced->SetType(Image::Type::Sliced);
        turned = &Box("Turned", root, {200, 40, 60, 40}, Color::White());
        turned->SetSprite(sprite);
        turned->Owner().GetTransform().SetLocalRotation(Quaternion::FromEulerZ(30.0f));

        auto& label = SceneObject::Create("Label", &root);
        Place(label, {110, 150, 150, 40});
        text = &label.AddComponent<Text>();
        text->SetText("Bonjour");
        text->SetFontSize(28);

        // The window clips its child. Inside starts at (-20, -10) and measures 70 by 50, so it
        // sticks out over the left and bottom edges and only a part 50 by 40 can show.
        auto& window = Box("Window", root, {30, 110, 60, 60}, Color::White());
        window.Owner().AddComponent<Mask>().SetShowMaskGraphic(false);
        inside = &Box("Inside", window.Owner(), {-20, -10, 70, 50}, Color::FromBytes(200, 60, 60));
        inside->SetSprite(sprite);

        auto& panel = SceneObject::Create("Panel", &root);
        Place(panel, {190, 130, 110, 80});
        group = &panel.AddComponent<CanvasGroup>();
        Box("PanelFill", panel, {0, 0, 110, 80}, Color::FromBytes(20, 160, 120));
        Box("PanelDot", panel, {10, 10, 30, 30}, Color::FromBytes(255, 210, 63)).SetSprite(sprite);

        // The red box spans x 240 to 260 and y 8 to 20, wholly within the opaque cover made next,
        // which spans 226 to 316 and 2 to 32. No red shows until the cover moves.
        under = &Box("Under", root, {240, 8, 20, 12}, Color::FromBytes(250, 0, 0));
        cover = &Box("Cover", root, {226, 2, 90, 30}, Color::FromBytes(10, 10, 10));

        // It ends at x = -20, off the left edge, so it is not seen until a test slides it in.
        slider = &Box("Slider", root, {-120, 60, 100, 50}, Color::FromBytes(255, 255, 255, 200));
        slider->SetSprite(sprite);
        // A see-through backdrop over part of the rest.
        Box("Dim", root, {60, 40, 120, 90}, Color::FromBytes(0, 0, 0, 150));
        // Gives the partial renderer a last frame to compare with, so the first Frame call in a
        // test is already a second frame.
        Frame();
    }
    void TearDown() override {
        SceneManager::Main().Reset();
        partial.reset();
        whole.reset();
        bySdl.reset();
        // The screen size is static and outlives the fixture, so it is set to a fixed value for
        // whatever test runs next.
        Screen::SetSize(1080, 1920);
    }

    // With both anchors and the pivot at the lower left corner, the position is the box's lower
    // left corner in its parent, y pointing up, and the size delta is its plain size.
    static void Place(SceneObject& o, Rect r) {
        auto* rt = o.GetRectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
    }
    static Image& Box(const char* name, SceneObject& parent, Rect r, Color color) {
        auto& o = SceneObject::Create(name, &parent);
        Place(o, r);
        auto& image = o.AddComponent<Image>();
        image.SetColor(color);
        // The scene owns the image, so the reference holds only as long as its object does, at the
        // latest until the scene manager is reset.
        return image;
    }
    void Frame() {
        // Layout runs once, ahead of all three renderers, so that they draw the same geometry and
        // a difference can only come from the painting.
        SceneManager::Main().Layout();
        for (Renderer* r : {partial.get(), whole.get(), bySdl.get()}) r->Render(SceneManager::Main());
    }
    // The first pixel where two frames differ, or "" when none does.
    static std::string FirstDifference(const Renderer& one, const Renderer& other) {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Color a = one.ReadPixel(x, y), b = other.ReadPixel(x, y);
                if (!(a == b))
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.r) +
                           " " + std::to_string(a.g) + " " + std::to_string(a.b) + " " + std::to_string(a.a) +
                           " against " + std::to_string(b.r) + " " + std::to_string(b.g) + " " +
                           std::to_string(b.b) + " " + std::to_string(b.a);
            }
        return {};
    }
    // Compares partial with whole, then whole with bySdl. If both pairs match, all three are
    // equal; otherwise the prefix tells whether the partial painting or the blending is off.
    std::string FirstDifference() const {
        const std::string parts = FirstDifference(*partial, *whole);
        if (!parts.empty()) return "painted in parts, " + parts;
        const std::string blends = FirstDifference(*whole, *bySdl);
        return blends.empty() ? "" : "blended by SDL, " + blends;
    }

    // Tests advance this clock by hand, so a tween stands at the same point on every run.
    Testing::VirtualTime time;
    std::unique_ptr<Renderer> partial, whole, bySdl;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Sprite> sprite;
    // These point into the scene without owning anything. The reset in TearDown ends what they
    // point to, and SetUp fills them in again for the next test.
    Image *sliced = nullptr, *turned = nullptr, *inside = nullptr, *under = nullptr, *cover = nullptr,
          *slider = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
};

RectTransform& RectOf(Image* image) {
    return *image->Owner().GetRectTransform();
}

// The changes build on one another: each starts from the scene and the kept frame that the one
// before left behind, so their order in the list matters.
TEST_F(PartialRedrawTest, EveryKindOfChangePaintsTheSamePixelsAsAWholeFrame) {
    ASSERT_EQ(FirstDifference(), "") << "the first frame";
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool partial;  // expected to paint only part of the screen
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}, true},
        {"move",
         [&] {
             RectOf(sliced).SetAnchoredPosition({27, 23});
         },
         true},
        {"tint", [&] { sliced->SetColor(Color::FromBytes(120, 200, 255)); }, true},
        {"text change", [&] { text->SetText("Au revoir !"); }, true},
        {"hide", [&] { turned->Owner().SetActive(false); }, true},
        {"show", [&] { turned->Owner().SetActive(true); }, true},
        {"tween mid-flight",
         [&] {
             // The slider goes from x = -120 to 110 in one second. After 0.3 s it is at -51, the
             // three steps of 0.1 s bring it to -28, -5 and 18, and the last 0.5 s passes the end,
             // leaving it at 110.
             TweenAnchorPos(RectOf(slider), {110, 60}, 1.0).SetEase(Ease::Linear);
             time.Advance(0.3);
         },
         true},
        {"tween further", [&] { time.Advance(0.1); }, true},
        {"tween on", [&] { time.Advance(0.1); }, true},
        {"tween on again", [&] { time.Advance(0.1); }, true},
        {"tween to its end", [&] { time.Advance(0.5); }, true},
        {"most of the screen over the rest",
         [&] {
             // The box now takes 300 * 220 = 66000 of the 76800 pixels, so a whole repaint is
             // expected.
             RectOf(slider).SetAnchoredPosition({10, 10});
             RectOf(slider).SetSizeDelta({300, 220});
         },
         false},
        {"back again",
         [&] {
             // The slider is small again, but the large area it leaves has to be repainted too, so
             // this frame is also whole.
             RectOf(slider).SetAnchoredPosition({110, 60});
             RectOf(slider).SetSizeDelta({100, 50});
         },
         false},
        {"inside a mask",
         [&] {
             RectOf(inside).SetAnchoredPosition({-5, 5});
         },
         true},
        {"the mask moves",
         [&] {
             // The parent of Inside is the masking window. Moving it shifts both the clip and the
             // child, so the old and the new area need painting.
             inside->Owner().Parent()->GetRectTransform()->SetAnchoredPosition({36, 104});
         },
         true},
        {"rotated image",
         [&] { turned->Owner().GetTransform().SetLocalRotation(Quaternion::FromEulerZ(-17.0f)); }, true},
        {"canvas group alpha", [&] { group->SetAlpha(0.45f); }, true},
        {"under an opaque cover", [&] { under->SetColor(Color::FromBytes(0, 250, 0)); }, true},
        {"the cover moves away",
         [&] {
             // The box below turned green while it was hidden. Now it comes into view, and a stale
             // red or dark pixel there would show up as a difference.
             RectOf(cover).SetAnchoredPosition({226, 40});
         },
         true},
        {"all over the screen",
         [&] {
             // From (27, 23) the box runs past the right and top edges, and the 293 by 217 pixels
             // left on the screen are still most of it.
             RectOf(sliced).SetSizeDelta({300, 220});
         },
         false},
    };
    for (const auto& change : changes) {
        // Taken before the change, so that a layer made during this frame shows as a higher count
        // and excuses a whole repaint.
        const auto layers = partial->LayersMade();
        change.apply();
        Frame();
        EXPECT_EQ(FirstDifference(), "") << change.name;
        if (change.partial) {
            // A frame that keeps a layer of the unchanged draws is painted whole, once.
            if (partial->LayersMade() == layers) {
                EXPECT_LT(partial->RepaintedPixels(), Width * Height) << change.name;
            }
        } else {
            EXPECT_EQ(partial->RepaintedPixels(), Width * Height) << change.name;
        }
    }
    // The count runs over the whole sequence: a second layer, or none, fails here even if the
    // pixels match.
    EXPECT_EQ(partial->LayersMade(), 1u) << "the sliding element ran over a layer of the rest";
    EXPECT_EQ(whole->LayersMade(), 0u);
}

// Opaque ground with mostly clear art over it (a path with clear gaps of every width), both
// drawn as they are and scaled, panned together by fractions of a pixel.
TEST_F(PartialRedrawTest, AGroundWithMostlyClearArtOverItPansWithTheSamePixels) {
    constexpr int W = 64, H = 48;
    auto ground = Texture2D::Create(W, H, "ground");
    auto path = Texture2D::Create(W, H, "path");
    auto* g = static_cast<Uint32*>(ground->Surface()->pixels);
    auto* p = static_cast<Uint32*>(path->Surface()->pixels);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // No channel overflows into the next: x * 4 is at most 252, y * 5 at most 235 and x +
            // y at most 110.
            g[y * W + x] = 0xFF000000u | Uint32(x * 4) << 16 | Uint32(y * 5) << 8 | Uint32((x + y) % 256);
            // Runs of every alpha, clear gaps of 1 to 24 pixels between them, clear rows.
            const int gap = 1 + y % 24, period = gap + 5;
            // Each period has five drawn pixels and then the gap. In row 0 the gap is 1 and the
            // period 6, so x = 5 is the first clear pixel; rows 3, 10, 17 and so on are clear
            // throughout.
            const bool clear = y % 7 == 3 || (x + y) % period >= 5;
            // The remainder is at most 214, so these alphas run from 40 to 254, neither clear nor
            // opaque. Every fifth column is opaque unless it falls in a gap.
            const Uint32 alpha = clear ? 0u : x % 5 == 0 ? 0xFFu : Uint32(40 + (x * 13 + y * 7) % 215);
            p[y * W + x] = alpha << 24 | Uint32(255 - x * 3) << 16 | Uint32(y * 4) << 8 | 0x60u;
        }
    ASSERT_TRUE(ground->IsOpaque());
    const auto groundSprite = Sprite::Create(ground), pathSprite = Sprite::Create(path);
    SceneObject& screen = *SceneManager::Main().Find("Screen");
    auto& world = SceneObject::Create("World", &screen);
    Place(world, {0, 0, Width, Height});
    Box("Ground", world, {10, 20, W, H}, Color::White()).SetSprite(groundSprite);
    // Scaling 64 by 48 up to 150 by 110 gives factors of about 2.34 and 2.29, so source and target
    // pixels do not line up.
    Box("GroundScaled", world, {90, 20, 150, 110}, Color::White()).SetSprite(groundSprite);
    Box("Path", world, {10, 20, W, H}, Color::White()).SetSprite(pathSprite);
    Box("PathScaled", world, {90, 20, 150, 110}, Color::White()).SetSprite(pathSprite);
    Frame();
    EXPECT_EQ(FirstDifference(), "") << "the first frame";
    for (int step = 1; step <= 12; ++step) {
        // Step 1 puts the world at (-2.63, -0.61) and step 12 at (1.44, -7.32). None of the twelve
        // offsets is a whole number on either axis.
        world.GetRectTransform()->SetAnchoredPosition({step * 0.37f - 3.0f, step * -0.61f});
        Frame();
        EXPECT_EQ(FirstDifference(), "") << "step " << step;
    }
}

TEST_F(PartialRedrawTest, AFrameWithNothingChangedPaintsNothingAndAChangePaintsOnlyAroundIt) {
    Frame();
    EXPECT_EQ(partial->RepaintedPixels(), 0);
    EXPECT_EQ(whole->RepaintedPixels(), Width * Height);
    under->SetColor(Color::FromBytes(1, 2, 3));  // hidden: painted again, but only there
    Frame();
    EXPECT_GT(partial->RepaintedPixels(), 0);
    // The box is 20 by 12 pixels, and the bound leaves a margin of two pixels on each side: 24 *
    // 16 = 384.
    EXPECT_LE(partial->RepaintedPixels(), (20 + 4) * (12 + 4));
    // Another background is a new frame altogether.
    partial->SetClearColor(Color::FromBytes(9, 9, 9));
    // The opaque background box hides the clear colour everywhere, yet the whole frame is still
    // expected to be painted again.
    Frame();
    EXPECT_EQ(partial->RepaintedPixels(), Width * Height);
}

// Both renderers skip draws hidden under opaque ones, so this checks the skipping on known pixels.
TEST_F(PartialRedrawTest,
       OnlyDrawsWhollyUnderAnOpaqueOneAreSkippedAndTheBackgroundShowsWhereNothingCoversIt) {
    // ReadPixel counts rows from the top while the scene counts y from the bottom, so a height of
    // 14 is read from row 225.
    const auto at = [&](Renderer& r, int x, int yUp) { return r.ReadPixel(x, Height - 1 - yUp); };
    RectOf(cover).SetAnchoredPosition({250, 2});  // the red one's left part comes out
    Frame();
    for (Renderer* r : {partial.get(), whole.get()}) {
        // The cover now starts at x = 250 and the red box at 240, so 245 is red and 255 belongs to
        // the cover. Had the red box been skipped as hidden, the first check would fail.
        EXPECT_EQ(at(*r, 245, 14), Color::FromBytes(250, 0, 0));
        EXPECT_EQ(at(*r, 255, 14), Color::FromBytes(10, 10, 10));
    }
    SceneManager::Main().Find("Screen/Background")->SetActive(false);
    Frame();
    // No other box reaches (5, 5), so only the clear colour is left there.
    for (Renderer* r : {partial.get(), whole.get()}) EXPECT_EQ(at(*r, 5, 5), Color::Black());
}

// Opaque tiles that cover the screen together leave no background to clear, but wherever
// they leave a gap, or move away, the background shows.
TEST_F(PartialRedrawTest, TheBackgroundShowsOnlyWhereNoOpaqueTileCoversIt) {
    const auto at = [&](Renderer& r, int x, int yUp) { return r.ReadPixel(x, Height - 1 - yUp); };
    SceneObject& screen = *SceneManager::Main().Find("Screen");
    screen.Children().front()->SetActive(false);  // the background
    const Color left = Color::FromBytes(200, 40, 40), right = Color::FromBytes(40, 40, 200);
    // Drawn first, under the rest: a gap between them, covered in its lower part.
    Image& leftTile = Box("LeftTile", screen, {0, 0, 150, Height}, left);
    Image& rightTile = Box("RightTile", screen, {220, 0, Width - 220, Height}, right);
    Image& lowerTile = Box("LowerTile", screen, {150, 0, 70, 100}, right);
    // Each call puts its tile in front of the earlier ones, so the loop runs backwards to end with
    // left, right, lower, followed by the rest of the scene.
    for (Image* tile : {&lowerTile, &rightTile, &leftTile}) tile->Owner().SetAsFirstSibling();
    Frame();
    EXPECT_EQ(FirstDifference(), "");
    for (Renderer* r : {partial.get(), whole.get()}) {
        EXPECT_EQ(at(*r, 149, 5), left);
        EXPECT_EQ(at(*r, 150, 5), right) << "the lower part of the gap is covered";
        // The lower tile ends at y = 100, so at (160, 220) nothing lies between the left tile's
        // edge at 150 and the right tile's at 220.
        EXPECT_EQ(at(*r, 160, 220), Color::Black()) << "the upper part is not";
        EXPECT_EQ(at(*r, 221, 5), right);
    }
    RectOf(&leftTile).SetAnchoredPosition({0, 120});
    Frame();
    EXPECT_EQ(FirstDifference(), "");
    // The left tile now starts at y = 120. It covered (5, 60) in the last frame, so the partial
    // renderer has to clear that spot instead of keeping its old pixel.
    for (Renderer* r : {partial.get(), whole.get()}) EXPECT_EQ(at(*r, 5, 60), Color::Black());
}

TEST_F(PartialRedrawTest, ATextWithItsVerticesEditedButNotMovedPaintsThePixelsOfThePlainText) {
    // The frame drawn in SetUp serves as the reference, so it must be copied before the text is
    // touched.
    std::vector<Color> plain;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) plain.push_back(whole->ReadPixel(x, y));
    text->ForceMeshUpdate();
    text->UpdateVertexData();
    Frame();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // An assert stops at the first wrong pixel; an expectation could report thousands.
            ASSERT_TRUE(whole->ReadPixel(x, y) == plain[static_cast<std::size_t>(y * Width + x)])
                << "(" << x << ", " << y << ")";
        }
    EXPECT_EQ(FirstDifference(*partial, *whole), "");
}

TEST(DirtyRegionTest, ComparesFramesInPainterOrder) {
    const auto frame = [](std::vector<std::pair<std::uint64_t, PixelBox>> draws) {
        std::vector<DrawSignature> out;
        for (auto& [hash, box] : draws) out.push_back({hash, box});
        return out;
    };
    // The first two boxes overlap between 5 and 10 on both axes, and the third stands apart.
    const PixelBox a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{50, 50, 60, 60};
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, PixelBox>> next;
        bool full;
        std::vector<PixelBox> boxes;
    };
    // The expected boxes cover what went and what came. A move from {5, 5, 20, 20} to {6, 5, 21,
    // 20} gives their union {5, 5, 21, 20}. After a swap one of the two boxes is enough, as the
    // order only matters where they overlap. A box of 100 by 60 is 60% of the screen and makes the
    // repaint full.
    const std::vector<Case> cases = {
        {"the same", {{1, a}, {2, b}, {3, c}}, false, {}},
        {"one gone", {{1, a}, {3, c}}, false, {b}},
        {"one added", {{1, a}, {2, b}, {4, c}, {3, c}}, false, {c}},
        {"two swapped", {{2, b}, {1, a}, {3, c}}, false, {a}},
        {"one moved", {{1, a}, {2, {6, 5, 21, 20}}, {3, c}}, false, {{5, 5, 21, 20}}},
        {"off the screen", {{1, a}, {2, b}, {3, c}, {9, {200, 200, 300, 300}}}, false, {}},
        {"most of the screen", {{1, a}, {2, b}, {3, c}, {9, {0, 0, 100, 60}}}, true, {}},
    };
    for (const auto& test : cases) {
        // A new region for each case has no earlier frame, so the first Update only stores the
        // list that the second one is compared with.
        DirtyRegion region;
        const auto first = region.Update(frame({{1, a}, {2, b}, {3, c}}), 100, 100);
        EXPECT_TRUE(first.full) << "a first frame is whole";
        const auto repaint = region.Update(frame(test.next), 100, 100);
        EXPECT_EQ(repaint.full, test.full) << test.name;
        if (!test.full) {
            EXPECT_EQ(repaint.boxes, test.boxes) << test.name;
        }
    }
    // Scattered changes end as few boxes, however many there are.
    DirtyRegion scattered;
    std::vector<std::pair<std::uint64_t, PixelBox>> dots;
    scattered.Update(frame(dots), 1000, 1000);
    // The dots are 2 pixels wide and 3 apart, the last one ending at 997. They fill only a tiny
    // part of the million pixels, so the repaint must not turn full.
    for (int i = 0; i < 200; ++i) dots.push_back({std::uint64_t(i), {i * 5, 0, i * 5 + 2, 2}});
    const auto many = scattered.Update(frame(dots), 1000, 1000);
    EXPECT_FALSE(many.full);
    EXPECT_LE(many.boxes.size(), DirtyRegion::MaxBoxes);
    // Merging may enlarge the boxes but must not lose a change, so every dot has to lie wholly
    // within a single box.
    for (const auto& draw : dots) {
        const PixelBox dot = draw.second;
        EXPECT_TRUE(std::any_of(many.boxes.begin(), many.boxes.end(), [&](const PixelBox& b) {
            return b.Contains(dot);
        })) << dot.x0;
    }
    DirtyRegion resized;
    resized.Update(frame({{1, a}}), 100, 100);
    // The draw list is unchanged and only the width grows from 100 to 120, so the size alone must
    // force the full repaint.
    EXPECT_TRUE(resized.Update(frame({{1, a}}), 120, 100).full) << "a new size";
}

}  // namespace
}  // namespace Vexo::Engine
