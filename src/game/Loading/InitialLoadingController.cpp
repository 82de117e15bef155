#include "game/Loading/InitialLoadingController.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/ErrorText.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Loading/LoadingView.h"
#include "game/PreStartup.h"
#include "game/Startup.h"

namespace Vexo {

namespace {

Task<void> Run(CancellationToken token) {
    Engine::Ref<LoadingView> view;
    try {
        view = co_await Spawner::SpawnAsync<LoadingView>();
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        // Without its view the screen still loads the game; only the bar is missing.
        Debug::LogError(
            fmt::format("[InitialLoadingController] The loading view could not be spawned: {}", e.what()));
    }
    PreStartup::Destroy();
    const Progress bar = [view](float value) {
        if (view) view->Report(value);
    };
    Task<void> startup = Startup::InitServices(bar);
    try {
        auto done = Async::WaitUntil([startup] { return startup.IsCompleted(); }, token);
        co_await done;
        if (startup.IsFaulted()) {
            const std::string reason = Engine::ErrorText(startup.Exception());
            Debug::LogError(fmt::format("[InitialLoadingController] Start-up failed: {}", reason));
            if (view) view->ShowMessage("Le chargement a échoué.\n" + reason);
        }
        // The version check and the main menu come with the screens that follow loading;
        // until then the loading screen stays up, with its bar full.
        auto stay = Async::WaitUntil([] { return false; }, token);
        co_await stay;
    } catch (const OperationCanceled&) {
        if (view) view->Dispose();
        throw;
    }
}

}  // namespace

Task<void> InitialLoadingController::RunAsync(CancellationToken token) {
    return Run(std::move(token));
}

}  // namespace Vexo
