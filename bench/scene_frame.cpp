// One frame of a busy screen: component update, layout and drawing into the off-screen surface
// at 1080 x 1920. Run by hand: build/bench_scene_frame
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Vexo::Engine;

namespace {

// About 400 elements: a background, a title, 24 rows of 5 cells, each cell a button with a
// rounded-looking sprite, an icon and a label.
std::size_t BuildScreen(const std::shared_ptr<Sprite>& sprite) {
    auto& root = SceneObject::Create("Screen");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    std::size_t elements = 1;
    auto& background = SceneObject::Create("Background", &root);
    background.GetRectTransform()->Stretch();
    background.AddComponent<Image>().SetColor(Color::FromBytes(30, 40, 90));
    auto& title = SceneObject::Create("Title", &root);
    title.GetRectTransform()->SetAnchors({0, 1}, {1, 1});
    title.GetRectTransform()->SetPivot({0.5f, 1});
    title.GetRectTransform()->SetSizeDelta({0, 120});
    auto& titleText = title.AddComponent<Text>();
    titleText.SetText("<b>Monde 3</b> — <color=#ffd700>Étoiles</color>");
    titleText.SetFontSize(64);
    titleText.SetAlignment(TextAlignment::Center);
    elements += 2;

    auto& list = SceneObject::Create("List", &root);
    list.GetRectTransform()->Stretch(20, 20, 20, 140);
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(8);
    ++elements;
    for (int r = 0; r < 24; ++r) {
        auto& row = SceneObject::Create("Row" + std::to_string(r), &list);
        auto& line = row.AddComponent<HorizontalLayoutGroup>();
        line.SetSpacing(8);
        ++elements;
        for (int c = 0; c < 5; ++c) {
            auto& cell = SceneObject::Create("Cell" + std::to_string(c), &row);
            auto& image = cell.AddComponent<Image>();
            image.SetSprite(sprite);
            image.SetColor(Color::FromBytes(80 + 7 * c, 120, 200 - 5 * r));
            cell.AddComponent<Button>();
            auto& icon = SceneObject::Create("Icon", &cell);
            icon.GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
            icon.GetRectTransform()->SetAnchoredPosition({30, 0});
            icon.GetRectTransform()->SetSizeDelta({40, 40});
            icon.AddComponent<Image>().SetColor(Color::FromBytes(255, 220, 0));
            auto& label = SceneObject::Create("Label", &cell);
            label.GetRectTransform()->Stretch(56, 0, 4, 0);
            auto& text = label.AddComponent<Text>();
            text.SetText("Niveau " + std::to_string(r * 5 + c + 1));
            text.SetFontSize(26);
            text.SetAlignment(TextAlignment::Left);
            elements += 3;
        }
    }
    return elements;
}

void BM_SceneFrame(benchmark::State& state) {
    SceneManager::Main().Reset();
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    auto texture = Texture2D::Create(64, 64, "cell");
    SDL_FillRect(texture->Surface(), nullptr, 0xFFFFFFFFu);
    auto sprite = Sprite::Create(texture, {}, Vector2::Half(), 100, {16, 16, 16, 16});
    const std::size_t elements = BuildScreen(sprite);
    auto& scenes = SceneManager::Main();
    // The first frame renders every text once; the measured frames reuse them.
    scenes.Update();
    scenes.Layout();
    renderer->Render(scenes);
    for (auto _ : state) {
        scenes.Update();
        scenes.Layout();
        renderer->Render(scenes);
    }
    state.counters["elements"] = static_cast<double>(elements);
    SceneManager::Main().Reset();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
