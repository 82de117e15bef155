#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/ViewTemplate.h"

namespace Vexo {

// An additive scene that a view brings with it. The scene file is a catalogue asset of type
// "ViewTemplate" under `sceneFile`: loading makes a scene of that name and puts the template's
// object tree in it.
class SubScene {
public:
    std::string sceneFile;

    // Ends when the scene is in place; a failed load ends with the catalogue's error.
    Task<void> LoadAsync(Engine::LoadSceneMode mode);
    // Unloads the scene and releases the load; ends one frame later.
    Task<void> UnloadAsync();

    bool IsLoaded() const;

private:
    static Task<void> Load(SubScene* self, Engine::LoadSceneMode mode);

    Engine::AssetHandle<Engine::ViewTemplate> handle_;
    std::string sceneName_;
};

}  // namespace Vexo

namespace Vexo::Engine {

// In a template: {"sceneFile": "MapScene"}.
template <>
struct TemplateValue<SubScene> {
    static SubScene Read(const TemplateJson& json, const TemplateReadContext& context,
                         std::string_view field);
};

}  // namespace Vexo::Engine
