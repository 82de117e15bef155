#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Router/IRouter.h"

namespace Vexo {

// The boot scene's component: puts the built-in background on screen at once, waits one
// frame, then loads the main scene. The background stays, across the scene load, until the
// loading screen is up and calls Destroy.
class PreStartup final : public Engine::ComponentOf<PreStartup> {
public:
    static constexpr std::string_view Name = "PreStartup";
    static constexpr std::string_view BackgroundResource = "PreStartupBackground";

    // The live boot component, none before its start and after Destroy.
    static PreStartup* Instance() { return instance.Get(); }
    // Removes the boot background and the boot object; nothing when they are gone already.
    static void Destroy();

    Engine::Ref<Engine::SceneObject> background;

    void Start() override;

private:
    static inline Engine::Ref<PreStartup> instance;
};

// The main scene's component: its start runs the application entry. Its fields serve the
// developer tool Run, which starts one screen by its class name on a chosen universe and level;
// no code of the game calls it.
class CustomStartup final : public Engine::ComponentOf<CustomStartup> {
public:
    static constexpr std::string_view Name = "CustomStartup";

    // Controllers that Run can make by their simple class name.
    template <class T>
    static void RegisterControllerType() {
        ControllerTypes().insert_or_assign(std::string(SimpleTypeName<T>()), RoutedControllerType::Of<T>());
    }

    std::string controllerType;
    int universeIndex = 0;  // 0 or less: none
    char16_t universeStart = 0;
    char16_t universeEnd = 0;
    std::string level;  // empty: none
    bool autoRun = false;
    std::optional<CancellationSource> cts;

    void Start() override;

    // Fails (logged) for a name that no registered controller has. With a router the screen is
    // routed to, taking the routed screen's place; Stop then ends only the tool's own wait.
    Task<void> Run();
    void Stop();

private:
    static std::map<std::string, RoutedControllerType>& ControllerTypes();
};

// The scenes of the build, by index: 0 the boot scene, 1 the main scene.
class BuildScenes {
public:
    static constexpr int Boot = 0;
    static constexpr int Main = 1;

    // A plain (not additive) load of the scene with that build index.
    static void Load(int buildIndex);
};

}  // namespace Vexo
