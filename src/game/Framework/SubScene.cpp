/*
 * Loads a view template by key, builds its object tree in a scene named after that key, and later
 * takes both down. Loading leaves two records, the asset handle and the scene name, and unloading
 * clears each one separately.
 */
#include "game/Framework/SubScene.h"

#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace Vexo {

bool SubScene::IsLoaded() const {
    return !sceneName_.empty() && Engine::SceneManager::Main().FindScene(sceneName_) != nullptr;
}

Task<void> SubScene::LoadAsync(Engine::LoadSceneMode mode) {
    return Load(this, mode);
}

Task<void> SubScene::Load(SubScene* self, Engine::LoadSceneMode mode) {
    // Copied because `sceneFile` is public and could change during the wait; the asset, the scene
    // and `sceneName_` must share one key.
    const std::string key = self->sceneFile;
    auto handle = Engine::Assets::Catalog().LoadAssetAsync<Engine::ViewTemplate>(key);
    // Stored before the wait, so UnloadAsync has a handle to release even when the load fails.
    self->handle_ = handle;
    const auto asset = co_await handle.Task();

    auto& scenes = Engine::SceneManager::Main();
    Engine::Scene* previous = &scenes.ActiveScene();
    Engine::Scene& scene = scenes.LoadScene(key, mode);
    // New roots go to the active scene: make it this one while the tree goes in.
    scenes.SetActiveScene(scene);
    if (asset && asset->root) Engine::SceneObject::Instantiate(*asset->root);
    if (mode == Engine::LoadSceneMode::Additive && scenes.FindScene(previous->Name()) == previous)
        scenes.SetActiveScene(*previous);
    // Set last, so IsLoaded stays false until the tree is in place.
    self->sceneName_ = key;
}

Task<void> SubScene::UnloadAsync() {
    auto& scenes = Engine::SceneManager::Main();
    if (!sceneName_.empty()) {
        if (Engine::Scene* scene = scenes.FindScene(sceneName_)) scenes.UnloadScene(*scene);
        sceneName_.clear();
    }
    handle_.Release();
    return Async::NextFrame();
}

}  // namespace Vexo

namespace Vexo::Engine {

SubScene TemplateValue<SubScene>::Read(const TemplateJson& json, const TemplateReadContext& context,
                                       std::string_view field) {
    // The order matters: indexing a const JSON object by a missing key is undefined, so `contains`
    // goes first.
    if (!json.is_object() || !json.contains("sceneFile") || !json["sceneFile"].is_string() ||
        json.size() != 1)
        context.Fail(field, "must be {\"sceneFile\": \"key\"}, not " + json.dump());
    SubScene subScene;
    subScene.sceneFile = json["sceneFile"].get<std::string>();
    return subScene;
}

}  // namespace Vexo::Engine
