// Frames of a busy screen: component update, layout and drawing into the off-screen surface at
// 1080 x 1920, each next to a bare clear of the same surface. Still: nothing changes. Steady: a
// countdown ticks. Busy: a popup slides in over the screen. Whole: the steady frame painted
// whole, as every frame was before frames kept their pixels. Run by hand: build/bench_scene_frame
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "FrameBench.h"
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
    // The count is kept by hand next to the objects: 1 root, 2 for background and title, 1 list,
    // 24 rows and 3 for each of 120 cells make 388. An object added here needs its own increment,
    // or the reported counter drifts.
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
            // Colours differ by place and stay within a byte: red goes from 80 to 108 over the
            // columns, blue from 200 down to 85 at row 23. More than 41 rows would take blue below
            // zero.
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
            // Numbers run on across rows: row 0 starts at 1, row 1 at 6, and the last cell gives
            // 23 * 5 + 4 + 1 = 120.
            text.SetText("Niveau " + std::to_string(r * 5 + c + 1));
            text.SetFontSize(26);
            text.SetAlignment(TextAlignment::Left);
            elements += 3;
        }
    }
    return elements;
}

// The screen with a countdown in its title bar.
struct BenchScreen {
    // Null when the off-screen renderer could not be created; the other members are then still at
    // their defaults.
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Sprite> sprite;
    std::size_t elements = 0;
    // Not owned: the component belongs to the scene, so the pointer must not be used after the
    // scene is reset.
    Text* countdown = nullptr;
};

// Empties the main scene first, so one benchmark's objects are not measured in the next. Callers
// must test the renderer before they touch the countdown, which stays null on the early return.
BenchScreen MakeScreen() {
    SceneManager::Main().Reset();
    BenchScreen screen;
    screen.renderer = Renderer::CreateOffscreen(1080, 1920);
    if (!screen.renderer) return screen;
    auto texture = Texture2D::Create(64, 64, "cell");
    SDL_FillRect(texture->Surface(), nullptr, 0xFFFFFFFFu);
    screen.sprite = Sprite::Create(texture, {}, Vector2::Half(), 100, {16, 16, 16, 16});
    screen.elements = BuildScreen(screen.sprite);
    // The lookup by name relies on BuildScreen having run and on its root being called "Screen".
    // The clock is left out of the element count.
    auto& clock = SceneObject::Create("Countdown", SceneManager::Main().Find("Screen"));
    clock.GetRectTransform()->SetAnchors({1, 1}, {1, 1});
    clock.GetRectTransform()->SetPivot({1, 1});
    clock.GetRectTransform()->SetSizeDelta({160, 100});
    screen.countdown = &clock.AddComponent<Text>();
    screen.countdown->SetFontSize(56);
    screen.countdown->SetText("30");
    return screen;
}

// Each call writes a text different from the last, so no steady frame is without a change: 29, 28,
// down to 1, then 30 when n wraps to 0. The counter lives in the closure, so a copy of the
// function counts on its own.
std::function<void()> Ticking(Text* countdown) {
    return [countdown, n = 0]() mutable {
        n = (n + 1) % 30;
        countdown->SetText(std::to_string(30 - n));
    };
}

// Builds the scene, picks the per-frame change from the flags and hands it to TimeFrames. The
// popup has to be built after MakeScreen, whose reset would remove it.
void Run(benchmark::State& state, bool whole, bool popup, bool tick) {
    BenchScreen screen = MakeScreen();
    if (!screen.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    screen.renderer->SetFullRedraw(whole);
    // A callable that does nothing, not an empty std::function: calling an empty one throws, and
    // the popup case below calls whatever is stored here.
    std::function<void()> change = [] {};
    if (tick) change = Ticking(screen.countdown);
    if (popup) {
        auto slide = Vexo::Bench::SlideIn(Vexo::Bench::BuildPopup(10), 40.0f);
        // tickFrame takes a copy of the old function before the assignment replaces it. Captured
        // by reference, change would end up calling itself without end.
        change = [slide, tickFrame = change] {
            tickFrame();
            slide();
        };
    }
    Vexo::Bench::TimeFrames(state, *screen.renderer, change);
    state.counters["elements"] = static_cast<double>(screen.elements);
    // The countdown pointer held by change dangles from here on, so nothing may call change after
    // this reset.
    SceneManager::Main().Reset();
}

void BM_SceneFrame(benchmark::State& state) {
    Run(state, false, false, false);
}
void BM_SceneFrameSteady(benchmark::State& state) {
    Run(state, false, false, true);
}
void BM_SceneFrameBusy(benchmark::State& state) {
    Run(state, false, true, true);
}
void BM_SceneFrameWhole(benchmark::State& state) {
    Run(state, true, false, true);
}
// The counterpart of BM_SceneFrameBusy with full redraw on: the gap between the two is what kept
// pixels save while the popup moves.
void BM_SceneFrameBusyWhole(benchmark::State& state) {
    Run(state, true, true, true);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrameSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrameBusy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrameWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrameBusyWhole)->Unit(benchmark::kMillisecond);

}  // namespace
