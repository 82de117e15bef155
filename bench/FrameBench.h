#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vexo::Bench {

// Milliseconds of one bare clear of the renderer's whole surface, the yardstick of a frame.
inline double ClearMs(Engine::Renderer& renderer) {
    SDL_Renderer* native = renderer.Native();
    const auto clear = [&] {
        SDL_RenderSetClipRect(native, nullptr);
        SDL_SetRenderDrawColor(native, 43, 27, 94, 255);
        SDL_RenderClear(native);
        SDL_RenderFlush(native);
    };
    for (int i = 0; i < 20; ++i) clear();
    constexpr int Runs = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Runs; ++i) clear();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / Runs;
}

// Times `step` (one whole frame, drawing included) and reports it next to a bare clear of the
// same surface measured in the same run.
inline void TimeSteps(benchmark::State& state, Engine::Renderer& renderer,
                      const std::function<void()>& step) {
    for (int i = 0; i < 3; ++i) step();  // texts and baked pieces made once
    const double clear = ClearMs(renderer);
    double spent = 0;
    std::int64_t painted = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        painted += renderer.RepaintedPixels();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = spent / frames;
    state.counters["clear_ms"] = clear;
    state.counters["x_clear"] = spent / frames / clear;
    state.counters["painted_share"] =
        static_cast<double>(painted) / frames / (double(renderer.Width()) * renderer.Height());
}

// Times `frame` (what changes), then update, layout and render.
inline void TimeFrames(benchmark::State& state, Engine::Renderer& renderer,
                       const std::function<void()>& frame) {
    auto& scenes = Engine::SceneManager::Main();
    TimeSteps(state, renderer, [&] {
        frame();
        scenes.Update();
        scenes.Layout();
        renderer.Render(scenes);
    });
}

// A popup of its own canvas above the screen: a panel, a title and two buttons, placed by its
// lower-left corner; slide it by moving its root.
inline Engine::SceneObject& BuildPopup(int sortingOrder) {
    using namespace Engine;
    auto& root = SceneObject::Create("Popup");
    root.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    auto& panel = SceneObject::Create("Panel", &root);
    auto* rect = panel.GetRectTransform();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({900, 700});
    panel.AddComponent<Image>().SetColor(Color::FromBytes(43, 27, 94));
    auto& title = SceneObject::Create("Title", &panel);
    title.GetRectTransform()->Stretch(40, 520, 40, 40);
    auto& text = title.AddComponent<Text>();
    text.SetText("Bravo !");
    text.SetFontSize(72);
    text.SetAlignment(TextAlignment::Center);
    for (int i = 0; i < 2; ++i) {
        auto& button = SceneObject::Create("Button" + std::to_string(i), &panel);
        auto* b = button.GetRectTransform();
        b->SetAnchors({0, 0}, {0, 0});
        b->SetPivot({0, 0});
        b->SetAnchoredPosition({60.0f + 420.0f * static_cast<float>(i), 60});
        b->SetSizeDelta({360, 140});
        button.AddComponent<Image>().SetColor(Color::FromBytes(255, 210, 63));
        auto& label = SceneObject::Create("Label", &button);
        label.GetRectTransform()->Stretch();
        auto& t = label.AddComponent<Text>();
        t.SetText(i == 0 ? "Continuer" : "Rejouer");
        t.SetFontSize(48);
        t.SetAlignment(TextAlignment::Center);
    }
    return root;
}

// The popup's panel slides up from below the screen by `step` pixels a frame, then starts over.
inline std::function<void()> SlideIn(Engine::SceneObject& popup, float step) {
    auto* panel = popup.Children().front()->GetRectTransform();
    return [panel, step, y = -700.0f]() mutable {
        y += step;
        if (y > 600.0f) y = -700.0f;
        panel->SetAnchoredPosition({90, y});
    };
}

}  // namespace Vexo::Bench
