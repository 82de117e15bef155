#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Pooling/SimpleSpawner.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// Boots screens in-process for a test: a fresh scene, the off-screen renderer, pointer input,
// the virtual clock, and the game's spawner (catalogue templates over built-in ones, shown
// through the canvas handler) registered as the ISpawner service. A test spawns views, taps
// elements by their path in the template, moves frames and time, and writes what a player
// would see as a PNG.
class SceneHarness {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        // The asset folder (with its catalog.json) the process reads while the harness lives;
        // empty: the game's own.
        std::filesystem::path assets;
    };

    SceneHarness();
    explicit SceneHarness(Options options);
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    VirtualTime& Time() { return time_; }
    Engine::Renderer& Renderer() { return *renderer_; }
    Engine::PointerInput& Input() { return input_; }
    SimpleSpawner& Spawner() { return *spawner_; }

    // Spawns T through the spawner and runs frames until it is up; none when it failed.
    template <class T>
    Engine::Ref<T> Spawn(std::string key = {}, int maxFrames = 30) {
        auto task = spawner_->SpawnAsync<T>(std::move(key));
        if (!time_.RunUntilDone(task, maxFrames) || !task.IsCompletedSuccessfully()) return {};
        time_.Frame();  // one frame of layout, as a player sees it
        return task.Result();
    }

    // An object by its path from a scene root ("ShopPopupView/Window/Close"), or nullptr.
    Engine::SceneObject* Find(std::string_view path) const;

    // Presses and releases at the centre of the element. Answers whether the element (or one
    // of its children) took the tap; false, logged, when the path leads nowhere or something
    // else lies on top.
    bool Tap(std::string_view path);
    bool Tap(const Engine::SceneObject& root, std::string_view relativePath);
    // Drags from the element's centre by `delta` screen pixels in `steps` moves.
    bool Drag(std::string_view path, Engine::Vector2 delta, int steps = 5);

    void Frames(int count) { time_.Frames(count); }
    void Advance(double seconds) { time_.Advance(seconds); }

    // Lays out and draws the scene as it stands.
    void Render();
    // Renders, then writes the frame; false (logged) on failure.
    bool SavePng(const std::filesystem::path& file);
    // A pixel of the last render, from the top-left corner.
    Engine::Color PixelAt(int x, int y) const { return renderer_->ReadPixel(x, y); }
    // The screen point at the centre of an element (pixels, y up).
    Engine::Vector2 CentreOf(const Engine::SceneObject& object) const;

private:
    bool TapObject(Engine::SceneObject* target, std::string_view path);

    VirtualTime time_;
    std::unique_ptr<Engine::Renderer> renderer_;
    Engine::PointerInput input_;
    std::shared_ptr<SimpleSpawner> spawner_;
    bool ownsCatalog_ = false;
};

}  // namespace Vexo::Testing
