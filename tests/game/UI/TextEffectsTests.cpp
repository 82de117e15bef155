/*
 * Checks text bending, a mask that draws outside its shape, and a layout group with a capped size.
 * The bending tests compare the four vertices of single characters before and after, so it matters
 * which helper reads them: one rebuilds the mesh and loses the bend, the other reads the mesh as
 * it stands. The mask is checked first through its material's properties and finally through
 * pixels rendered offscreen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/UI/AnimationFixture.h"
#include "game/UI/Extensions/CutoutMaskUI.h"
#include "game/UI/Extensions/HorizontalGroupFitMaxLayout.h"
#include "game/UI/TextBender.h"

namespace Vexo {
namespace {

using Engine::Vector3;

class TextEffectsTest : public Testing::AnimationFixture {
protected:
    Engine::Text& MakeText(const std::string& content) {
        auto& canvas = Make("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& label = Make("Label", &canvas);
        Rect(label).SetSizeDelta({900.0f, 200.0f});
        auto& text = label.AddComponent<Engine::Text>();
        text.SetFontSize(40.0f);
        // Without wrapping the text stays on one line, so a character's place along the curve
        // depends only on its horizontal position.
        text.SetWordWrapping(false);
        text.SetText(content);
        return text;
    }
    // The quad of each character as the text lays it out, before any bend.
    static std::vector<std::vector<Vector3>> Quads(Engine::Text& text) {
        // The rebuild discards any bend, so calling this on a bent text also flattens it.
        text.ForceMeshUpdate();
        const auto& info = text.GetTextInfo();
        std::vector<std::vector<Vector3>> quads;
        for (const auto& c : info.characterInfo) {
            const auto& vertices = info.meshInfo[static_cast<std::size_t>(c.materialReferenceIndex)].vertices;
            const auto first = static_cast<std::size_t>(c.vertexIndex);
            // The vertices are copied, so the result stays valid when the mesh is later bent.
            // Spaces get an entry too, which keeps the index equal to the character's position in
            // the string.
            quads.emplace_back(vertices.begin() + static_cast<std::ptrdiff_t>(first),
                               vertices.begin() + static_cast<std::ptrdiff_t>(first + 4));
        }
        return quads;
    }
    // Reads the mesh without rebuilding it, so a bend applied earlier is still visible.
    static std::vector<Vector3> QuadOf(Engine::Text& text, std::size_t index) {
        const auto& info = text.MutableTextInfo();
        const auto& c = info.characterInfo[index];
        const auto& vertices = info.meshInfo[static_cast<std::size_t>(c.materialReferenceIndex)].vertices;
        const auto first = static_cast<std::size_t>(c.vertexIndex);
        return {vertices.begin() + static_cast<std::ptrdiff_t>(first),
                vertices.begin() + static_cast<std::ptrdiff_t>(first + 4)};
    }
};

TEST_F(TextEffectsTest, DefaultCurveLiftsTheQuartersAndLeavesTheMiddle) {
    // Five thin letters far apart: the centres of the second and the fourth lie at a quarter
    // and three quarters of the text's width (within a glyph's width over the whole width),
    // the third's at the middle.
    const std::string gap(12, ' ');
    auto& text = MakeText("l" + gap + "l" + gap + "l" + gap + "l" + gap + "l");
    // Must be taken before the bender is added, because adding it already bends the mesh.
    const auto before = Quads(text);
    // With 12 spaces between them the letters are characters 0, 13, 26, 39 and 52.
    const std::size_t stride = gap.size() + 1;
    auto& bender = text.Owner().AddComponent<TextBender>();  // bends when created
    EXPECT_FLOAT_EQ(bender.curveScale, 10.0f);

    struct Case {
        std::size_t character;
        float lift;
    };
    // Characters 13 and 39 rise by 20, twice the curve scale of 10, while character 26 in the
    // middle stays put. The tolerances absorb the small distance between the letters' centres and
    // the exact quarters.
    for (const Case c : {Case{stride, 20.0f}, Case{3 * stride, 20.0f}, Case{2 * stride, 0.0f}}) {
        const auto after = QuadOf(text, c.character);
        for (std::size_t v = 0; v < 4; ++v) {
            // Lifted and not visibly turned: the curve is flat at its keys.
            EXPECT_NEAR(after[v].y - before[c.character][v].y, c.lift, 0.3f) << "character " << c.character;
            EXPECT_NEAR(after[v].x, before[c.character][v].x, 0.5f) << "character " << c.character;
        }
    }
    // The first letter sits at the start of the first hump's climb: turned up to the right.
    const auto first = QuadOf(text, 0);
    // Comparing how far two corners moved, not how high they are, leaves the layout's own
    // positions out. Vertex 3 on the right rises more than vertex 0 on the left.
    EXPECT_GT(first[3].y - before[0][3].y, first[0].y - before[0][0].y);
}

TEST_F(TextEffectsTest, TextWithoutVisibleCharacterIsOnlyRebuilt) {
    // Spaces produce character entries but nothing visible, whereas the empty string below
    // produces no characters at all.
    auto& blank = MakeText("   ");
    blank.Owner().AddComponent<TextBender>();
    for (std::size_t i = 0; i < blank.GetTextInfo().characterInfo.size(); ++i) {
        EXPECT_FALSE(blank.GetTextInfo().characterInfo[i].isVisible);
    }
    auto& empty = MakeText("");
    // Validate is also called by hand, so bending an empty text is tried beyond what creation
    // does.
    empty.Owner().AddComponent<TextBender>().Validate();
    EXPECT_EQ(empty.GetTextInfo().characterCount, 0);
}

TEST_F(TextEffectsTest, AsyncValidateBendsNextFrameUnlessCancelled) {
    auto& text = MakeText("OOOOOOOOO");
    auto& bender = text.Owner().AddComponent<TextBender>();
    // The bent height must be read first, since the call to Quads on the next line flattens the
    // text. The third of nine letters has its centre near 2.5/9 = 0.28 of the width, close to the
    // first hump.
    const float bent = QuadOf(text, 2)[0].y;
    const float flat = Quads(text)[2][0].y;  // a rebuild undoes the bend
    // Bent and flat must lie clearly apart, or the later comparisons could not tell one from the
    // other.
    ASSERT_GT(bent - flat, 10.0f);

    CancellationSource cancel;
    auto cancelled = bender.AsyncValidate(cancel.Token());
    // Cancelled after the call but before the frame that would have done the bending, so the text
    // stays flat.
    cancel.Cancel();
    time.Frame(Step);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_NEAR(QuadOf(text, 2)[0].y, flat, 1e-3f);

    auto later = bender.AsyncValidate({});
    // Nothing happens during the call itself; the bend arrives with the next frame.
    EXPECT_NEAR(QuadOf(text, 2)[0].y, flat, 1e-3f);
    time.Frame(Step);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    // The height equals the first bend, so validating again does not add a second lift.
    EXPECT_NEAR(QuadOf(text, 2)[0].y, bent, 1e-3f);
}

TEST_F(TextEffectsTest, CutoutMaterialIsACopyThatDrawsOutsideTheMaskOnly) {
    auto& object = Make("Hole");
    auto& cutout = object.AddComponent<CutoutMaskUI>();
    auto base = Engine::Material::Create("UI");
    base->SetFloat("_ColorBrightness", 1.5f);
    cutout.SetMaterial(base);

    auto material = cutout.MaterialForRendering();
    ASSERT_TRUE(material);
    EXPECT_NE(material, base);  // the image's own material is left alone
    EXPECT_FALSE(base->HasProperty(Engine::Material::StencilComp));
    EXPECT_FLOAT_EQ(material->GetFloat(Engine::Material::StencilComp), 6.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(Engine::Material::Stencil), 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_ColorBrightness"), 1.5f);
    // Made once and kept, not refreshed.
    base->SetFloat("_ColorBrightness", 3.0f);
    // The second call returns the same object, so a change made to the base after the first call
    // does not reach the copy.
    EXPECT_EQ(cutout.MaterialForRendering(), material);
    EXPECT_FLOAT_EQ(material->GetFloat("_ColorBrightness"), 1.5f);
}

TEST_F(TextEffectsTest, FitMaxLayoutCapsItsPreferredSize) {
    auto& row = Make("Row");
    auto& group = row.AddComponent<HorizontalGroupFitMaxLayout>();
    group.SetSpacing(10.0f);
    for (int i = 0; i < 3; ++i) {
        auto& element = Make("Child" + std::to_string(i), &row).AddComponent<Engine::LayoutElement>();
        // Axis 0 is the width and axis 1 the height.
        element.SetPreferredSize(0, 100.0f);
        element.SetPreferredSize(1, 50.0f);
    }
    // The qualified call bypasses the capped override and gives the group's natural width: 3 x 100
    // plus two gaps of 10.
    const float ownWidth = group.Engine::HorizontalLayoutGroup::PreferredSize(0);
    ASSERT_FLOAT_EQ(ownWidth, 320.0f);
    struct Case {
        float maxWidth;
        float maxHeight;
        float width;
        float height;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},           // a cap of 0 asks for nothing
        {1000.0f, 1000.0f, 320.0f, 50.0f},  // caps above its own size: its own
        {200.0f, 30.0f, 200.0f, 30.0f},     // caps below: the caps
    };
    for (const auto& c : cases) {
        group.maxWidth = c.maxWidth;
        group.maxHeight = c.maxHeight;
        EXPECT_FLOAT_EQ(group.PreferredSize(0), c.width) << c.maxWidth;
        EXPECT_FLOAT_EQ(group.PreferredSize(1), c.height) << c.maxHeight;
    }
    // A parent's layout sees the cap too (never below the group's minimum, the spacing).
    group.maxWidth = 200.0f;
    // The minimum here is two gaps of 10, so 20 lies below the cap of 200 and does not raise it.
    EXPECT_FLOAT_EQ(Engine::LayoutSizes::Of(row, 0).preferred, 200.0f);
}

TEST_F(TextEffectsTest, CutoutDrawsOnlyOutsideTheMaskOnTheRenderer) {
    auto renderer = Engine::Renderer::CreateOffscreen(200, 100);
    ASSERT_NE(renderer, nullptr);
    renderer->SetClearColor(Engine::Color::Black());
    auto& canvas = Make("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // Anchors and pivot at the lower left make the rectangle an offset from the parent's lower
    // left corner with a plain size.
    auto place = [](Engine::SceneObject& object, Engine::Rect r) {
        auto& rect = *object.GetRectTransform();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition({r.x, r.y});
        rect.SetSizeDelta({r.width, r.height});
    };
    auto& hole = Make("Hole", &canvas);
    place(hole, {50.0f, 25.0f, 100.0f, 50.0f});
    hole.AddComponent<Engine::Image>();
    // The mask's own image is not shown, otherwise it would colour the area that is expected to
    // stay clear.
    hole.AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    auto& overlay = Make("Overlay", &hole);
    // The overlay is a child of the hole, so the offset (-50, -25) brings it back to the canvas
    // corner and it covers all 200x100.
    place(overlay, {-50.0f, -25.0f, 200.0f, 100.0f});
    overlay.AddComponent<CutoutMaskUI>().SetColor(Engine::Color::FromBytes(0, 0, 200));

    // The layout has to run before rendering, so the rectangles set above are in place when the
    // scene is drawn.
    Engine::SceneManager::Main().Layout();
    renderer->Render(Engine::SceneManager::Main());
    // Adding 0.5 before the cast rounds to the nearest byte, so a stored 200 is not read back as
    // 199.
    auto blue = [&](int x, int y) { return static_cast<int>(renderer->ReadPixel(x, y).b * 255.0f + 0.5f); };
    // The hole spans x 50..150 and y 25..75, so (100, 50) is its centre and the next two points
    // lie outside it.
    EXPECT_EQ(blue(100, 50), 0) << "the hole stays clear";
    EXPECT_EQ(blue(10, 50), 200);
    EXPECT_EQ(blue(190, 95), 200);
    renderer.reset();
    // The screen size is static state shared with other tests, so a full-size screen is set again
    // once the renderer is gone.
    Engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace Vexo
