/*
 * Asks the player to rate the app and acts on the first of OK and close. OK saves the acceptance,
 * loads the store address from RateAppConfig and opens it; close goes straight to the clean-up. A
 * missing view or config is logged and ends the run normally, while exceptions are thrown on once
 * the view is gone.
 */
#include "game/Gameplay/Dialogs/RateAppController.h"

#include <exception>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/platform/IUrlOpener.h"
#include "game/Configs/RateAppConfig.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Services.h"
#include "game/Gameplay/Views/IRateAppView.h"
#include "game/Models/GameState.h"

namespace Vexo {

Task<void> RateAppController::RunAsync(CancellationToken token) {
    auto states = Services::GetService<IGameStateProvider>();
    auto spawn = SpawnViewAsync<IRateAppView>();
    ViewHandle<IRateAppView> view = co_await spawn;
    if (!view) {
        Debug::LogError("[RateAppController] the rate-app view is missing");
        co_return;
    }
    std::exception_ptr failure;
    CancellationSource waits(token);
    try {
        auto ok = view->OnOK(waits.Token());
        auto close = view->OnClose(waits.Token());
        auto first = Async::WhenAny({ok, close});
        const int choice = co_await first;
        waits.Cancel();
        if (choice == 0) {
            // Awaited before the page is opened, so a failed save throws and the store does not
            // open.
            auto accepted = states->ModifyStateAsync([](GameState& state) { state.WasShownRateApp = true; });
            co_await accepted;
            auto load = Services::GetService<IConfigProvider>()->LoadConfigAsync<RateAppConfig>({}, true);
            const std::shared_ptr<RateAppConfig> config = co_await load;
            if (!config) {
                Debug::LogError("[RateAppController] RateAppConfig is missing");
            } else if (!Services::GetService<Engine::IUrlOpener>()->Open(config->URL())) {
                Debug::LogWarning("[RateAppController] The store page was not opened.");
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Repeats the cancel above for the path where the race threw before reaching it.
    waits.Cancel();
    waits.Release();
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
