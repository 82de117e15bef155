#include "game/Framework/Router/RouterCore.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"

namespace Vexo {

RouterCore::RouterCore(RoutedControllerType fallback, RouterPlatform platform)
    : fallback_(fallback), platform_(std::move(platform)) {}

void RouterCore::RouteTo(const RoutedControllerType& type) {
    if (auto previous = std::exchange(cts_, std::nullopt)) {
        previous->Cancel();
        previous->Release();
    }
    cts_.emplace();
    RouteTo(type, cts_->Token());
}

void RouterCore::RouteTo(const RoutedControllerType& type, CancellationToken token) {
    // Runs at once up to its wait for the asset release; nobody awaits it.
    Async::Forget(RouteAsync(type, std::move(token)), TypeName);
    if (platform_.FlushPreferences) platform_.FlushPreferences();
    current_ = type.Type;
    if (!onControllerChanged_.Empty()) onControllerChanged_.Raise(type.Type);
}

void RouterCore::RunParallel(const RoutedControllerType& type, CancellationToken token) {
    Async::Forget(RouteAsync(type, std::move(token)), TypeName);
}

Task<void> RouterCore::RouteAsync(RoutedControllerType type, CancellationToken token) {
    // Every route is asked for on the main thread, so the switch completes at once; a token
    // already cancelled ends the route here, before any asset release or controller.
    token.ThrowIfCancellationRequested();
    co_await Async::SwitchToMainThread();

    std::function<bool()> released;
    try {
        if (platform_.BeginReleaseUnusedAssets) released = platform_.BeginReleaseUnusedAssets();
    } catch (const std::exception& e) {
        // Assets that stay loaded cost memory, not the screen: the route goes on.
        Debug::LogException(e);
    }
    if (!released) released = [] { return true; };
    // Tested on the frame update, so the new screen never starts inside the RouteTo call.
    co_await Async::WaitUntil(std::move(released));

    co_await SafeRunControllerAsync(type, std::move(token));
}

Task<void> RouterCore::SafeRunControllerAsync(RoutedControllerType type, CancellationToken token) {
    std::exception_ptr error;
    Task<void> run;
    // The controller lives in this frame for as long as its run.
    std::unique_ptr<IController<>> controller;
    try {
        controller = type.Make();
        run = controller->RunAsync(token);
    } catch (const OperationCanceled& canceled) {
        Debug::LogException(canceled);
        Debug::Log(fmt::format("[{0}] Exception occured when running '{1}'. Skipping it! \n {2}\n{3}",
                               TypeName, type.Type.Name, canceled.what(), "CancellationToken"));
        co_return;
    } catch (...) {
        error = std::current_exception();
    }

    if (!error) {
        try {
            co_await run;
        } catch (const OperationCanceled&) {
            // A screen that ends cancelled was routed away from: nothing to report.
            co_return;
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) OnControllerFailed(type, error);
}

void RouterCore::OnControllerFailed(const RoutedControllerType& type, const std::exception_ptr& error) {
    Debug::LogException(error);
    const std::string name(type.Type.Name);
    const std::string fallbackName(fallback_.Type.Name);
    if (type.Type == fallback_.Type) {
        // Routing back to a failing fallback screen would fail again, for ever.
        Debug::LogError(
            fmt::format("[{0}] Exception occured when running '{1}'. The fallback screen failed: "
                        "routing stops",
                        TypeName, name));
        if (auto previous = std::exchange(cts_, std::nullopt)) {
            previous->Cancel();
            previous->Release();
        }
        current_.reset();
        return;
    }
    Debug::LogError(fmt::format("[{0}] Exception occured when running '{1}'. Routing back to '{2}'", TypeName,
                                name, fallbackName));
    RouteTo(fallback_);
}

}  // namespace Vexo
