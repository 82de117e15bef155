#include "game/Loading/InitialLoadingController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/log/ErrorText.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Loading/LoadingView.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/SafeArea/SafeAreaModule.h"

namespace Vexo {

namespace {

InitialLoadingController::Work& HandedWork() {
    static InitialLoadingController::Work work;
    return work;
}

Task<void> NoStartup(Progress) {
    return Task<void>::FromException(
        std::make_exception_ptr(std::runtime_error("no start-up was handed to the loading screen")));
}

Task<void> InitSafeArea() {
    return SharedData::Get<SafeAreaModule>()->InitAsync();
}

Task<void> InitOverlay() {
    return SharedData::Get<SettingsModule>()->InitAsync();
}

// A module that cannot be built leaves its screens as authored; the game loads on.
Task<void> BuildModule(Task<void> (*build)(), std::string_view what) {
    try {
        auto built = build();
        co_await built;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("[InitialLoadingController] The {} could not be built: {}", what, e.what()));
    }
}

Task<void> Run(CancellationToken token) {
    // Measured first: every screen from the logo on is laid out inside it.
    auto safeArea = BuildModule(InitSafeArea, "safe area");
    co_await safeArea;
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
    const auto& work = HandedWork();
    if (work.RemoveBootBackground) work.RemoveBootBackground();
    const Progress bar = [view](float value) {
        if (view) view->Report(value);
    };
    Task<void> startup = work.InitServices ? work.InitServices(bar) : NoStartup(bar);
    try {
        auto done = Async::WaitUntil([startup] { return startup.IsCompleted(); }, token);
        co_await done;
        if (startup.IsFaulted()) {
            const std::string reason = Engine::ErrorText(startup.Exception());
            Debug::LogError(fmt::format("[InitialLoadingController] Start-up failed: {}", reason));
            if (view) view->ShowMessage("Le chargement a échoué.\n" + reason);
        } else {
            // The overlay comes once the bar is full, over the screens that follow loading.
            auto full = Async::WaitUntil([view] { return !view || view->Value() >= 0.999f; }, token);
            co_await full;
            auto overlay = BuildModule(InitOverlay, "settings overlay");
            co_await overlay;
            // A screen routed meanwhile (the developer tool's) keeps its place.
            // Stand-in: the end of the start-up opens the main menu.
            if (!token.IsCancellationRequested()) Router::RouteTo<MainMenuController>();
        }
        // A failed start-up stays on the screen, which tells it; a routed one waits for the
        // router to cancel it.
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
