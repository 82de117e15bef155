/*
 * Decides between the main menu and an update popup. RunAsync loads the game state, takes the
 * remote version from its global settings and compares it with the game's own. Without a newer
 * version it calls HandOver itself; otherwise RunNewVersionViewAsync ties HandOver to the popup's
 * disposal, where the cancellation token is tested first.
 */
#include "game/Loading/VersionCheckController.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/platform/IUrlOpener.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/AppInfo.h"
#include "game/Backend/PlatformUtil.h"
#include "game/Configs/RateAppConfig.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/JSON/IJsonService.h"
#include "game/Loading/AppVersion.h"
#include "game/Loading/AuthPleaseController.h"
#include "game/Loading/NewVersionPopupView.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Models/GameState.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Extensions/PopupWaits.h"

namespace Vexo {

namespace {

constexpr std::string_view Prefix = "[VersionCheckController] ";

}  // namespace

// Any platform text other than exactly "ios" makes TryGetRemoteVersion read the Android version.
bool VersionCheckController::RunsOnIPhone() {
    return PlatformUtil::GetPlatform() == "ios";
}

std::optional<std::string> VersionCheckController::TryGetRemoteVersion(
    const std::optional<GlobalSettings>& globalSettings, bool onIPhone) {
    if (!globalSettings) {
        Debug::LogError("[" + std::string(FullTypeName) + "] Argument is null: globalSettings");
        return std::nullopt;
    }
    // The settings arrived without a version block, so the whole record goes to the log to show
    // what was received.
    if (!globalSettings->Version) {
        const std::string record =
            Services::GetService<IJsonService>()->Serialize(*globalSettings, false, true);
        Debug::LogError("[" + std::string(FullTypeName) + "] Argument is invalid: globalSettings:\n" +
                        record);
        return std::nullopt;
    }
    const std::string& version = onIPhone ? globalSettings->Version->Ios : globalSettings->Version->Android;
    // An empty text counts as no remote data, so RunAsync goes straight to the hand-over and
    // IsRemoteNewer is not asked to parse it.
    if (version.empty()) return std::nullopt;
    return version;
}

bool VersionCheckController::IsRemoteNewer(std::string_view local, std::string_view remote) {
    // Stays false when either Parse throws, so an unreadable version text lets the player go on to
    // the main menu without a popup.
    bool newer = false;
    try {
        newer = AppVersion::Parse(remote) > AppVersion::Parse(local);
    } catch (const std::exception& e) {
        Debug::LogError(std::string(Prefix) + "Cannot compare versions: " + std::string(local) + " vs " +
                        std::string(remote) + ". Exception: " + e.what() + ".");
    }
    Debug::Log(std::string(Prefix) + "Is remote version newer? " + (newer ? "YES" : "NO") + ".");
    return newer;
}

Task<void> VersionCheckController::RunAsync(CancellationToken token) {
    AnalyzeLoading::VersionCheckBegin();
    if (Debug::isDebugBuild) Debug::Log("[VersionCheckController] Run");
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const std::shared_ptr<GameState> state = co_await load;
    AnalyzeLoading::VersionConfigLoaded();
    const auto remote = TryGetRemoteVersion(state->RemoteGlobalConfig);
    if (!remote) {
        Debug::Log(std::string(Prefix) + "Will not compare versions - there is no remote data.");
    } else {
        const std::string local(AppInfo::Version);
        Debug::Log(std::string(Prefix) + "Comparing versions: local (" + local + ") vs remote (" + *remote +
                   ").");
        if (IsRemoteNewer(local, *remote)) {
            AnalyzeLoading::NewerVersion();
            // Called before the popup opens, so the time the player spends on the popup comes
            // after the end of the loading analysis.
            AnalyzeLoading::End();
            auto popup = RunNewVersionViewAsync(std::move(token));
            co_await popup;
            co_return;
        }
    }
    AnalyzeLoading::End();
    HandOver();
}

void VersionCheckController::HandOver() {
    Router::RouteTo<MainMenuController>();
    // Set before the content check is started, so that the Initial case is in place when it runs.
    ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Initial);
    Router::RunParallel<ContentCheckController>();
    Router::RunParallel<PromosCheckController>();
    Router::RunParallel<AuthPleaseController>();
}

Task<void> VersionCheckController::RunNewVersionViewAsync(CancellationToken token) {
    auto spawn = Spawner::SpawnAsync<NewVersionPopupView>();
    const Engine::Ref<NewVersionPopupView> view = co_await spawn;
    // The main menu comes once the popup is back with the spawner; a route that cancelled the
    // check has already chosen the screen, and keeps it.
    view->AfterDispose.Subscribe([token] {
        // Read when the popup is disposed, not when this handler is subscribed, so a route taken
        // while the popup was up is noticed.
        if (token.IsCancellationRequested()) {
            Debug::Log(std::string(Prefix) + "Cancelled by another route: no hand-over.");
            return;
        }
        HandOver();
    });
    // Holds whatever exception ended the loop, so that the popup is disposed first, which also
    // sets off the hand-over unless the token is cancelled. Only then does the exception reach the
    // caller.
    std::exception_ptr failure;
    try {
        for (;;) {
            // The order gives `choice` its meaning: 0 is OK, 1 is close. The list is built afresh
            // each round because it is moved into FirstOf.
            std::vector<PopupWaits::Wait> waits{
                [view](CancellationToken wait) { return view->OnOK(std::move(wait)); },
                [view](CancellationToken wait) { return view->OnClose(std::move(wait)); }};
            auto first = PopupWaits::FirstOf(std::move(waits), token);
            const int choice = co_await first;
            if (choice != 0) break;
            // The popup stays up after the store page has opened.
            auto store = ToAppStoreAsync();
            co_await store;
            // A route may have cancelled the check while the store step ran; leaving here avoids
            // waiting on the popup again.
            if (token.IsCancellationRequested()) break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* popup = view.Get()) popup->Dispose();
    if (failure) std::rethrow_exception(failure);
}

Task<void> VersionCheckController::ToAppStoreAsync() {
    auto load = Services::GetService<IConfigProvider>()->LoadConfigAsync<RateAppConfig>({}, true);
    const std::shared_ptr<RateAppConfig> config = co_await load;
    // A missing config or a page that does not open is logged, not thrown, so the popup loop goes
    // on and OK can be pressed again.
    if (!config) {
        Debug::LogError(std::string(Prefix) + "RateAppConfig is missing");
    } else if (!Services::GetService<Engine::IUrlOpener>()->Open(config->URL())) {
        Debug::LogWarning(std::string(Prefix) + "The store page was not opened.");
    }
}

}  // namespace Vexo
