#include "game/Loading/InitialLoadingController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Loading/LoadingView.h"

namespace Vexo {

namespace {

InitialLoadingController::Work& HandedWork() {
    static InitialLoadingController::Work work;
    return work;
}

Task<void> NoStartup(std::shared_ptr<IProgress<float>>) {
    return Task<void>::FromException(
        std::make_exception_ptr(std::runtime_error("no start-up was handed to the loading screen")));
}

std::string FailureText(const Task<void>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

Task<void> Run(CancellationToken token) {
    Engine::Ref<LoadingView> view;
    try {
        auto spawn = Spawner::SpawnAsync<LoadingView>();
        view = co_await spawn;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        // Without its view the screen still loads the game; only the bar is missing.
        Debug::LogError(
            fmt::format("[InitialLoadingController] The loading view could not be spawned: {}", e.what()));
    }
    const auto& work = HandedWork();
    if (work.RemoveBootBackground) work.RemoveBootBackground();
    auto sink = Progress<float>::Make([view](float value) {
        if (view) view->Report(value);
    });
    Task<void> startup = work.InitServices ? work.InitServices(sink) : NoStartup(sink);
    try {
        auto done = Async::WaitUntil([startup] { return startup.IsCompleted(); }, token);
        co_await done;
        if (startup.IsFaulted()) {
            const std::string reason = FailureText(startup);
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

void InitialLoadingController::SetWork(Work work) {
    HandedWork() = std::move(work);
}

Task<void> InitialLoadingController::RunAsync(CancellationToken token) {
    return Run(std::move(token));
}

}  // namespace Vexo
