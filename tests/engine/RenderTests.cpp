#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"
#include "support/VirtualTime.h"

using namespace Vexo::Engine;

namespace {

// A 200 x 100 screen drawn off-screen, with a root canvas at scale 1.
class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Main().Reset();
        renderer = Renderer::CreateOffscreen(200, 100);
        ASSERT_NE(renderer, nullptr);
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        SceneManager::Main().Reset();
        renderer.reset();
        Screen::SetSize(1080, 1920);
    }
    void Frame() {
        SceneManager::Main().Layout();
        renderer->Render(SceneManager::Main());
    }
    // A rect image placed by its lower-left corner in screen pixels.
    Image& Box(const char* name, SceneObject* parent, Rect r, Color color) {
        auto& o = SceneObject::Create(name, parent);
        auto* rt = o.GetRectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        auto& image = o.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // The pixel at (x, y) from the top-left corner, as bytes.
    std::array<int, 4> Pixel(int x, int y) {
        const Color c = renderer->ReadPixel(x, y);
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f), static_cast<int>(c.a * 255 + 0.5f)};
    }
    std::unique_ptr<Renderer> renderer;
    SceneObject* canvas = nullptr;
};

using Rgb = std::array<int, 3>;
Rgb RgbOf(const std::array<int, 4>& p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST_F(OffscreenRender, SmallScreenMatchesKnownPixels) {
    renderer->SetClearColor(Color::Black());
    Box("Background", canvas, {0, 0, 200, 100}, Color::FromBytes(200, 0, 0));
    Box("Blue", canvas, {10, 10, 30, 20}, Color::FromBytes(0, 0, 255));
    // A mask clips its child to the mask's rect; the mask graphic itself is hidden.
    auto& maskImage = Box("Mask", canvas, {100, 40, 20, 20}, Color::White());
    maskImage.Owner().AddComponent<Mask>().SetShowMaskGraphic(false);
    Box("Clipped", &maskImage.Owner(), {-50, -50, 200, 200}, Color::FromBytes(0, 255, 0));
    // Half alpha through a canvas group, over the red background.
    auto& faded = Box("Faded", canvas, {150, 0, 50, 50}, Color::White());
    faded.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // A switched-off nested canvas hides its subtree.
    auto& hidden = Box("Hidden", canvas, {0, 60, 50, 40}, Color::FromBytes(0, 0, 255));
    hidden.Owner().AddComponent<Canvas>().SetEnabled(false);
    Frame();

    struct Case {
        int x, y;  // from the top-left corner
        Rgb expected;
        const char* what;
    };
    const Case cases[] = {
        {5, 5, {200, 0, 0}, "background"},
        {15, 85, {0, 0, 255}, "blue box, y flipped to the top-left origin"},
        {45, 85, {200, 0, 0}, "right of the blue box"},
        {110, 50, {0, 255, 0}, "inside the mask"},
        {95, 50, {200, 0, 0}, "left of the mask: clipped"},
        {110, 35, {200, 0, 0}, "above the mask: clipped"},
        {175, 75, {228, 128, 128}, "half white over red"},
        {10, 20, {200, 0, 0}, "switched-off canvas draws nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rgb got = RgbOf(Pixel(c.x, c.y));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.expected[i], 2) << "channel " << i;
    }

    const auto png = std::filesystem::temp_directory_path() / "vexo_small_screen.png";
    EXPECT_TRUE(renderer->SavePng(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    std::filesystem::remove(png);
}

TEST_F(OffscreenRender, CutoutDrawsOnlyOutsideItsMask) {
    renderer->SetClearColor(Color::Black());
    auto& mask = Box("Hole", canvas, {50, 25, 100, 50}, Color::White());
    mask.Owner().AddComponent<Mask>().SetShowMaskGraphic(false);
    auto& overlay = Box("Overlay", &mask.Owner(), {-50, -25, 200, 100}, Color::FromBytes(0, 0, 200));
    auto material = Material::Create("Cutout");
    material->SetFloat(Material::StencilComp, Material::NotEqual);
    material->SetFloat(Material::Stencil, 1);
    overlay.SetMaterial(material);
    Frame();
    EXPECT_EQ(RgbOf(Pixel(100, 50)), (Rgb{0, 0, 0})) << "the hole stays clear";
    EXPECT_EQ(RgbOf(Pixel(10, 50)), (Rgb{0, 0, 200}));
    EXPECT_EQ(RgbOf(Pixel(100, 10)), (Rgb{0, 0, 200}));
    EXPECT_EQ(RgbOf(Pixel(190, 95)), (Rgb{0, 0, 200}));
}

TEST_F(OffscreenRender, SpritesMirrorAndBrighten) {
    // A 2 x 1 texture: red on the left, green on the right.
    auto texture = Texture2D::Create(2, 1, "pair");
    ASSERT_NE(texture, nullptr);
    auto* pixels = static_cast<Uint32*>(texture->Surface()->pixels);
    pixels[0] = 0xFFFF0000u;
    pixels[1] = 0xFF00FF00u;
    auto sprite = Sprite::Create(texture);
    auto& plain = Box("Plain", canvas, {0, 0, 100, 50}, Color::White());
    plain.SetSprite(sprite);
    auto& mirrored = Box("Mirrored", canvas, {100, 0, 100, 50}, Color::FromBytes(128, 128, 128));
    mirrored.SetSprite(sprite);
    mirrored.SetFlipX(true);
    auto material = Material::Create("Bright");
    material->SetFloat(Material::ColorBrightness, 2.0f);
    mirrored.SetMaterial(material);
    Frame();
    EXPECT_GT(Pixel(10, 75)[0], 200);
    EXPECT_GT(Pixel(90, 75)[1], 200);
    // Mirrored, and the half-grey colour brought back to full by a brightness of 2.
    EXPECT_GT(Pixel(190, 75)[0], 240);
    EXPECT_LT(Pixel(190, 75)[1], 20);
    EXPECT_GT(Pixel(110, 75)[1], 240);
}

TEST_F(OffscreenRender, TwoPartBrightnessLightsEachHalf) {
    auto texture = Texture2D::Create(4, 4, "grey");
    SDL_FillRect(texture->Surface(), nullptr, 0xFF606060u);  // 96 grey
    auto& logo = Box("Logo", canvas, {0, 0, 200, 100}, Color::White());
    logo.SetSprite(Sprite::Create(texture));
    auto material = Material::Create("Logo");
    material->SetFloat(Material::ColorBrightness, 1.0f);
    material->SetFloat(Material::Color2Brightness, 2.0f);
    logo.SetMaterial(material);
    Frame();
    EXPECT_NEAR(Pixel(50, 50)[0], 96, 2) << "1 is the plain picture";
    EXPECT_NEAR(Pixel(150, 50)[0], 192, 3) << "the right half twice as bright";
    material->SetFloat(Material::ColorBrightness, 0.5f);
    Frame();
    EXPECT_NEAR(Pixel(50, 50)[0], 48, 2);
}

TEST_F(OffscreenRender, CameraDrawsSpritesBehindCanvases) {
    auto texture = Texture2D::Create(10, 10, "white");
    SDL_FillRect(texture->Surface(), nullptr, 0xFFFFFFFFu);
    auto& cameraObject = SceneObject::Create("Camera", nullptr, TransformKind::Plain);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(5);  // 10 units over 100 pixels
    camera.SetBackgroundColor(Color::Black());
    auto& piece = SceneObject::Create("Piece", nullptr, TransformKind::Plain);
    auto& sr = piece.AddComponent<SpriteRenderer>();
    sr.SetSprite(Sprite::Create(texture, {}, Vector2::Half(), 10));  // one unit wide
    sr.SetColor(Color::FromBytes(0, 255, 0));
    piece.GetTransform().SetPosition({2, 0, 0});  // 20 px right of the centre
    Frame();
    EXPECT_EQ(RgbOf(Pixel(120, 50)), (Rgb{0, 255, 0}));
    EXPECT_EQ(RgbOf(Pixel(100, 50)), (Rgb{0, 0, 0}));
    const Vector3 screen = camera.WorldToScreenPoint({2, 0, 0});
    EXPECT_FLOAT_EQ(screen.x, 120);
    EXPECT_FLOAT_EQ(screen.y, 50);
    const Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 2, 1e-4f);

    Box("Cover", canvas, {0, 0, 200, 100}, Color::FromBytes(0, 0, 255));
    Frame();
    EXPECT_EQ(RgbOf(Pixel(120, 50)), (Rgb{0, 0, 255})) << "canvases draw over the scene";
}

TEST_F(OffscreenRender, TextPixelsAreRenderedOnceAndKept) {
    renderer->SetClearColor(Color::Black());
    auto& o = SceneObject::Create("Label", canvas);
    o.GetRectTransform()->SetSizeDelta({200, 100});
    auto& text = o.AddComponent<Text>();
    text.SetText("Été");
    text.SetFontSize(40);
    text.SetAlignment(TextAlignment::Center);
    Frame();
    const auto rendered = text.RenderCount();
    EXPECT_EQ(rendered, 1u);
    int lit = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 60; x < 140; ++x) lit += Pixel(x, y)[0] > 128 ? 1 : 0;
    EXPECT_GT(lit, 100) << "the glyphs are drawn in the middle";
    EXPECT_EQ(RgbOf(Pixel(5, 5)), (Rgb{0, 0, 0}));

    text.SetAlpha(0.5f);
    text.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    Frame();
    Frame();
    EXPECT_EQ(text.RenderCount(), rendered) << "alpha and scale reuse the pixels";
    text.SetText("Noël");
    Frame();
    EXPECT_EQ(text.RenderCount(), rendered + 1);
}

TEST_F(OffscreenRender, SlicedImagesKeepTheirMarginsAndTintsApply) {
    // 8 x 8: a 2-pixel red frame around a white middle.
    auto texture = Texture2D::Create(8, 8, "frame");
    auto* pixels = static_cast<Uint32*>(texture->Surface()->pixels);
    const int pitch = texture->Surface()->pitch / 4;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[y * pitch + x] = (x < 2 || y < 2 || x >= 6 || y >= 6) ? 0xFFFF0000u : 0xFFFFFFFFu;
    auto sprite = Sprite::Create(texture, {}, Vector2::Half(), 100, {2, 2, 2, 2});
    auto& sliced = Box("Sliced", canvas, {10, 10, 80, 60}, Color::White());
    sliced.SetSprite(sprite);
    sliced.SetType(Image::Type::Sliced);
    auto& stretched = Box("Stretched", canvas, {110, 10, 80, 60}, Color::FromBytes(0, 255, 0));
    stretched.SetSprite(sprite);
    Frame();
    Frame();  // the second frame draws the kept pixels
    // Sliced: the frame stays 2 px wide; the top-left corner of the box is at (10, 30).
    EXPECT_GT(Pixel(11, 31)[0], 200);
    EXPECT_EQ(RgbOf(Pixel(14, 34)), (Rgb{255, 255, 255})) << "inside the margin: the middle";
    EXPECT_EQ(RgbOf(Pixel(50, 60)), (Rgb{255, 255, 255}));
    EXPECT_GT(Pixel(88, 88)[0], 200) << "bottom-right margin";
    // Stretched: the 2 px frame becomes 20 px wide, and green tints white to green, red to black.
    EXPECT_EQ(RgbOf(Pixel(150, 60)), (Rgb{0, 255, 0}));
    EXPECT_LT(Pixel(114, 60)[1], 40);

    stretched.SetColor(Color::FromBytes(0, 0, 255));
    Frame();
    EXPECT_EQ(RgbOf(Pixel(150, 60)), (Rgb{0, 0, 255})) << "a new tint is a new set of pixels";
}

TEST_F(OffscreenRender, TurnedAndRunawayElementsDrawWithoutHarm) {
    renderer->SetClearColor(Color::Black());
    auto& turned = Box("Turned", canvas, {80, 40, 40, 20}, Color::White());
    // Turned 90 degrees about its centre: 20 wide and 40 high on screen.
    turned.GetRectTransform()->SetPivot({0.5f, 0.5f});
    turned.GetRectTransform()->SetAnchoredPosition({100, 50});
    turned.GetRectTransform()->SetLocalRotation(Quaternion::FromEulerZ(90));
    Frame();
    EXPECT_EQ(RgbOf(Pixel(100, 33)), (Rgb{255, 255, 255})) << "inside the turned box";
    EXPECT_EQ(RgbOf(Pixel(85, 50)), (Rgb{0, 0, 0})) << "where the unturned box would be";
    auto& wild = Box("Wild", canvas, {0, 0, 10, 10}, Color::FromBytes(0, 0, 255, 128));
    wild.GetTransform().SetLocalScale({1e30f, 1e30f, 1});
    auto texture = Texture2D::Create(4, 4, "tile");
    SDL_FillRect(texture->Surface(), nullptr, 0xFF00FF00u);
    auto& wildSprite = Box("WildSprite", canvas, {0, 0, 10, 10}, Color::White());
    wildSprite.SetSprite(Sprite::Create(texture, {-10, -10, 100, 100}));  // clamped to the texture
    wildSprite.GetTransform().SetLocalScale({5e4f, 5e4f, 1});
    auto& nan = Box("NotANumber", canvas, {0, 0, 10, 10}, Color::White());
    nan.GetTransform().SetLocalScale({std::nanf(""), 1, 1});
    Frame();
    EXPECT_EQ(wildSprite.GetSprite()->TextureRect(), (Rect{0, 0, 4, 4}));
    const auto p = Pixel(100, 50);
    EXPECT_GT(p[1], 200) << p[0] << "," << p[1] << "," << p[2]
                         << ": the screen is covered by the huge green sprite";
}

TEST_F(OffscreenRender, FrameLoopUpdatesLaysOutAndDraws) {
    Vexo::Testing::VirtualTime time;
    renderer->AttachToFrameLoop();
    auto& panel = Box("Panel", canvas, {0, 0, 10, 10}, Color::FromBytes(0, 255, 0));
    panel.GetRectTransform()->Stretch();
    time.Frame();
    EXPECT_EQ(RgbOf(Pixel(199, 99)), (Rgb{0, 255, 0}));
    panel.SetColor(Color::FromBytes(255, 0, 0));
    time.Frame();
    EXPECT_EQ(RgbOf(Pixel(0, 0)), (Rgb{255, 0, 0}));
    renderer->DetachFromFrameLoop();
    panel.SetColor(Color::FromBytes(0, 0, 255));
    time.Frame();
    EXPECT_EQ(RgbOf(Pixel(0, 0)), (Rgb{255, 0, 0})) << "detached: no more drawing";
}

TEST(WindowRender, DrawsIntoAWindowAndReadsItBack) {
    SceneManager::Main().Reset();
    auto window = Renderer::CreateWindow("Vexo test", 120, 80);
    if (!window) GTEST_SKIP() << "no video driver here";
    EXPECT_EQ(Screen::Width(), 120);
    auto& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& panel = SceneObject::Create("Panel", &canvas);
    panel.GetRectTransform()->Stretch();
    panel.AddComponent<Image>().SetColor(Color::FromBytes(0, 128, 255));
    SceneManager::Main().Layout();
    window->Render(SceneManager::Main());
    const Color c = window->ReadPixel(60, 40);
    EXPECT_NEAR(c.b, 1.0f, 0.01f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 0.01f);
    window->Present();
    SceneManager::Main().Reset();
    window.reset();
    Screen::SetSize(1080, 1920);
}

TEST_F(OffscreenRender, RichTextColoursReachThePixelsAndKeptPixelsStayPut) {
    renderer->SetClearColor(Color::Black());
    auto& o = SceneObject::Create("Label", canvas);
    o.GetRectTransform()->SetSizeDelta({200, 100});
    auto& text = o.AddComponent<Text>();
    text.SetFontSize(70);
    text.SetAlignment(TextAlignment::Center);
    text.SetText("<color=#ff0000>H</color><b><color=#0000ff>H</color></b>");
    Frame();
    int red = 0, blue = 0, redOnRight = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const auto p = Pixel(x, y);
            if (p[0] > 200 && p[2] < 50) (x < 100 ? red : redOnRight)++;
            if (p[2] > 200 && p[0] < 50 && x >= 100) ++blue;
        }
    EXPECT_GT(red, 150);
    EXPECT_GT(blue, 150);
    EXPECT_EQ(redOnRight, 0);

    // Steady frames reuse what was uploaded and rendered.
    Frame();
    const auto uploads = renderer->UploadedTextures();
    const auto renders = text.RenderCount();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(renderer->UploadedTextures(), uploads);
    EXPECT_EQ(text.RenderCount(), renders);
}
