#include "game/Loading/InitialLoadingController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/log/ErrorText.h"
#include "engine/scene/SceneObject.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/Debug.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Loading/LoadingView.h"
#include "game/Loading/LogoView.h"
#include "game/Loading/VersionCheckController.h"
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

Task<void> SetFrench() {
    return Services::GetService<ILocalizationService>()->SetLanguageAsync(SystemLanguage::French);
}

// A step that fails leaves its part of the screen out and the game loads on: this screen is
// the router's fallback, so failing it would only bring it back.
Task<void> TryStep(Task<void> (*step)(), std::string_view what) {
    try {
        auto done = step();
        co_await done;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[InitialLoadingController] The {} failed: {}", what, e.what()));
    }
}

template <class TView>
Task<Engine::Ref<TView>> TrySpawn() {
    try {
        auto spawn = Spawner::SpawnAsync<TView>();
        co_return co_await spawn;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("[InitialLoadingController] The {} could not be spawned: {}", TView::Name, e.what()));
    }
    co_return Engine::Ref<TView>();
}

template <class TView>
void DisposeView(const Engine::Ref<TView>& view) {
    if (TView* shown = view.Get(); shown != nullptr && shown->IsValid()) shown->Dispose();
}

// The logo and the bar, disposed however the run ends.
struct Views {
    Engine::Ref<LogoView> logo;
    Engine::Ref<LoadingView> loading;

    Views() = default;
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;
    ~Views() {
        DisposeView(loading);
        DisposeView(logo);
    }
};

void SetShown(const Engine::Ref<LoadingView>& view, bool shown) {
    if (auto* loading = view.Get()) loading->Owner().SetActive(shown);
}

// The start-up failed: the screen says so until the player asks for a new try, which runs
// this screen afresh. Why it failed goes to the log.
Task<void> OfferRetryAsync(Engine::Ref<LoadingView> view, std::exception_ptr failure,
                           CancellationToken token) {
    const std::string reason = Engine::ErrorText(failure);
    Debug::LogError(fmt::format("[InitialLoadingController] Start-up failed: {}", reason));
    auto* loading = view.Get();
    if (loading == nullptr) {
        // Without a bar there is no button either: the fallback screen is this one, so the
        // router's fallback would try again without a word to the player.
        auto forever = Async::WaitUntil([] { return false; }, token);
        co_await forever;
        co_return;
    }
    auto retry = loading->ShowFailureAsync(token);
    co_await retry;
    Debug::Log("[InitialLoadingController] Retry.");
    Router::RouteTo<InitialLoadingController>();
}

Task<void> Run(CancellationToken token) {
    AnalyzeLoading::StartLoading();
    if (Debug::isDebugBuild) Debug::Log("[InitialLoadingController] Run");
    // Measured first: every screen from the logo on is laid out inside it.
    auto safeArea = TryStep(InitSafeArea, "safe area");
    co_await safeArea;
    AnalyzeLoading::SafeArea();

    Views views;
    auto logo = TrySpawn<LogoView>();
    views.logo = co_await logo;
    AnalyzeLoading::LogoView();
    const auto& work = HandedWork();
    if (work.RemoveBootBackground) work.RemoveBootBackground();
    auto french = TryStep(SetFrench, "language");
    co_await french;
    AnalyzeLoading::SetLanguage();

    auto loading = TrySpawn<LoadingView>();
    views.loading = co_await loading;
    AnalyzeLoading::LoadingView();
    const Engine::Ref<LoadingView> bar = views.loading;
    const bool hadBar = bar.Get() != nullptr;
    // Another route closes the screen's views at once, as it closes every screen's; the
    // start-up goes on beneath the new screen, and this one hands over nothing at its end.
    const Engine::Ref<LogoView> logoShown = views.logo;
    auto closeOnRoute = token.Register([bar, logoShown] {
        DisposeView(bar);
        DisposeView(logoShown);
    });
    SetShown(bar, false);
    const Progress sink = [bar](float value) {
        if (auto* view = bar.Get(); view != nullptr && view->IsValid()) view->Report(value);
    };
    Task<void> startup = work.InitServices ? work.InitServices(sink) : NoStartup(sink);
    SetShown(bar, true);
    if (auto* view = bar.Get()) view->SubscribeView();

    // The screen's token does not end these waits: only the start-up and the bar move on.
    auto loaded = Async::WaitUntil([startup] { return startup.IsCompleted(); });
    co_await loaded;
    if (startup.IsFaulted()) {
        closeOnRoute.Dispose();
        auto retry = OfferRetryAsync(bar, startup.Exception(), token);
        co_await retry;
        co_return;
    }
    AnalyzeLoading::ServicesLoaded();
    if (auto* view = bar.Get()) {
        // A start-up that has ended has loaded everything, whatever it reported last: the bar
        // fills, and never sits below 100 % for ever.
        view->Report(1.0f);
        view->SpeedUp();
    }
    auto filled = Async::WaitUntil([bar] {
        auto* view = bar.Get();
        return view == nullptr || !view->IsValid() || view->IsFilled();
    });
    co_await filled;
    AnalyzeLoading::LoadingBarFilled();
    closeOnRoute.Dispose();
    if (token.IsCancellationRequested()) co_return;

    auto overlay = TryStep(InitOverlay, "settings overlay");
    co_await overlay;
    // The developer tool puts the loading view away when it starts a screen of its own, which
    // then keeps the screen.
    if (auto* view = bar.Get(); hadBar && (view == nullptr || !view->IsValid())) co_return;
    DisposeView(views.loading);
    DisposeView(views.logo);
    Router::RouteTo<VersionCheckController>();
}

}  // namespace

void InitialLoadingController::SetWork(Work work) {
    HandedWork() = std::move(work);
}

Task<void> InitialLoadingController::RunAsync(CancellationToken token) {
    return Run(std::move(token));
}

}  // namespace Vexo
