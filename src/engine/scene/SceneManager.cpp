#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneManager& SceneManager::Main() {
    static SceneManager manager;
    return manager;
}

SceneManager::SceneManager() {
    scenes_.push_back(std::make_unique<Scene>("Main"));
    active_ = scenes_.back().get();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    auto& loop = FrameLoop::Main();
    hooks_.push_back(loop.Add(FrameLoop::SceneOrder, [this] {
        CollectDestroyed();
        Update();
    }));
    hooks_.push_back(loop.Add(FrameLoop::LayoutOrder, [this] { Layout(); }));
}

SceneManager::~SceneManager() {
    for (auto id : hooks_) FrameLoop::Main().Remove(id);
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (scene.IsLoaded() && &scene != persistent_.get()) active_ = &scene;
}

void SceneManager::DestroyScene(Scene& scene) {
    const auto roots = scene.roots_;
    for (const auto& root : roots) SceneObject::Destroy(*root);
}

Scene& SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (auto& scene : scenes_) {
            DestroyScene(*scene);
            scene->loaded_ = false;
            unloaded_.push_back(std::move(scene));
        }
        scenes_.clear();
    }
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *scenes_.back();
    if (mode == LoadSceneMode::Single) active_ = &scene;
    return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == persistent_.get()) return;
    DestroyScene(scene);
    if (scenes_.size() <= 1) return;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    scene.loaded_ = false;
    unloaded_.push_back(std::move(*it));
    scenes_.erase(it);
    if (active_ == &scene) active_ = scenes_.front().get();
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->Name() == name) return scene.get();
    if (persistent_->Name() == name) return persistent_.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& scene : scenes_) out.push_back(scene.get());
    out.push_back(persistent_.get());
    return out;
}

SceneObject* SceneManager::Find(std::string_view path) const {
    for (Scene* scene : LoadedScenes())
        if (auto* found = scene->Find(path)) return found;
    return nullptr;
}

template <class Run>
void SceneManager::ForEachActiveComponent(Run&& run) {
    // Local stacks, so that a component may run a walk of its own (a forced layout) inside one.
    std::vector<SceneObject*> stack;
    std::vector<Component*> components;
    stack.reserve(walkReserve_);
    const auto scenes = LoadedScenes();
    for (auto s = scenes.rbegin(); s != scenes.rend(); ++s)
        for (auto r = (*s)->roots_.rbegin(); r != (*s)->roots_.rend(); ++r) stack.push_back(r->get());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (object->IsDestroyed() || !object->activeSelf_) continue;
        components.clear();
        for (const auto& c : object->components_) components.push_back(c.get());
        for (Component* c : components)
            if (!c->IsDestroyed() && c->enabledInHierarchy_) run(*c);
        if (object->IsDestroyed() || !object->activeSelf_) continue;
        for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child)
            stack.push_back(child->get());
        walkReserve_ = std::max(walkReserve_, stack.size());
    }
}

void SceneManager::Update() {
    ++frame_;
    ForEachActiveComponent([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
        if (!c.IsDestroyed() && c.enabledInHierarchy_) c.Update();
    });
}

void SceneManager::Layout() {
    ForEachActiveComponent([](Component& c) { c.Layout(); });
}

void SceneManager::CollectDestroyed() {
    auto dead = std::move(destroyed_);
    destroyed_.clear();
    dead.clear();
    unloaded_.clear();
}

void SceneManager::Reset() {
    for (auto& scene : scenes_) DestroyScene(*scene);
    DestroyScene(*persistent_);
    for (auto& scene : scenes_) {
        scene->loaded_ = false;
        unloaded_.push_back(std::move(scene));
    }
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("Main"));
    active_ = scenes_.back().get();
    CollectDestroyed();
}

}  // namespace Vexo::Engine
