#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Scheduler.h"
#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/Loading/AuthPleaseController.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Startup.h"
#include "game/UI/Modules/SettingsModule.h"
#include "support/ContractServer.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace Vexo::Testing {

// Where the boot tests leave the game at their end.
struct IdleScreen final : IController<> {
    static constexpr std::string_view TypeName = "IdleScreen";
    Task<void> RunAsync(CancellationToken) override { return Task<void>::CompletedTask(); }
};

// The whole boot in-process, from the boot scene, on the off-screen renderer at the window's
// default size, with fresh saves and the shipped backend settings (no backend). A test that
// wants the contract server emplaces `server` before it loads the boot scene.
class BootTest : public ::testing::Test {
protected:
    explicit BootTest(std::filesystem::path assets = {}) : harness(Options(std::move(assets))) {
        Services::Clear();
        Backend::ResetCalls();
        Engine::Audio::Install(std::make_shared<Engine::SimulatedAudio>());
        Engine::Preferences::Open(folder / "preferences.db");
        Startup::RegisterTemplateTypes();
    }
    ~BootTest() override {
        // Popups still open close as on a confirmed home, and the screen that is up (the main
        // menu waits for a tap) ends as a route would end it, so that nothing is left waiting for
        // a button that goes with the scene.
        try {
            SharedData::Get<SettingsModule>()->CancelScreen();
            Services::GetService<IRouter>()->RouteTo<IdleScreen>();
            harness.Time().RunUntil([this] { return harness.Find("MainMenuView") == nullptr; }, 90);
            harness.Frames(30);  // hide animations end while the spawner is there
        } catch (const std::exception&) {
            // The entry failed before it registered its services.
        }
        Engine::Scheduler::Main().CancelAll();
        Engine::SceneManager::Main().Reset();
        // What the booted game's checks keep for the whole run of the app.
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        PromosCheckController::ResetForTests();
        ContentCheckController::ResetForTests();
        Engine::Preferences::Close();
        Engine::Audio::Install(nullptr);
        Services::Clear();
    }

    static SceneHarness::Options Options(std::filesystem::path assets) {
        SceneHarness::Options options;
        options.width = 540;
        options.height = 960;
        options.assets = std::move(assets);
        return options;
    }

    // An element on screen: found and active.
    bool Shown(std::string_view path) const {
        const auto* object = harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Declared first, so that it goes last: the game's calls end before the server does.
    std::optional<ContractServer> server;
    TempFolder folder{true};
    Engine::LogCapture log;
    SceneHarness harness;
};

}  // namespace Vexo::Testing
