#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"

namespace Vexo::Engine {

class Component;
class Object;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: its root objects in order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
    // A root by name, or a descendant by a path whose first name is a root's.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

// The loaded scenes of the process and their per-frame work. It hooks itself into the main
// frame loop: components update at SceneOrder, layout runs at LayoutOrder. Destroyed objects
// are freed at the start of the next frame.
class SceneManager {
public:
    static SceneManager& Main();

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene that new root objects go to.
    Scene& ActiveScene() { return *active_; }
    void SetActiveScene(Scene& scene);
    // Single: destroys every loaded scene (objects kept across loads survive) and makes the new,
    // empty scene active. Additive: adds an empty scene beside the others.
    Scene& LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects. The last scene cannot go: it is emptied instead.
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    // The loaded scenes in load order, the scene of kept objects last.
    std::vector<Scene*> LoadedScenes() const;
    // The scene that holds objects kept across loads.
    Scene& PersistentScene() { return *persistent_; }

    // Searches every loaded scene for an object by path.
    SceneObject* Find(std::string_view path) const;

    // One frame of component work: Start where due, then Update, in hierarchy order.
    void Update();
    // Canvas sizes, safe areas, layout groups, scroll views and texts, parents first.
    void Layout();
    // Frees the memory of objects destroyed since the last call.
    void CollectDestroyed();

    // Destroys everything and starts again with one empty scene (tests, application restart).
    void Reset();

    std::uint64_t FrameCount() const { return frame_; }

private:
    friend class SceneObject;
    void Graveyard(std::shared_ptr<Object> object) { destroyed_.push_back(std::move(object)); }
    void DestroyScene(Scene& scene);
    // Calls `run` on every enabled component of every active object, parents first. The walk
    // holds plain pointers: nothing is freed before CollectDestroyed.
    template <class Run>
    void ForEachActiveComponent(Run&& run);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<Object>> destroyed_;
    std::vector<std::unique_ptr<Scene>> unloaded_;
    std::vector<FrameLoop::HookId> hooks_;
    std::uint64_t frame_ = 0;
    std::size_t walkReserve_ = 64;
};

}  // namespace Vexo::Engine
