#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Router/RouterPlatform.h"

namespace Vexo {

// What every SimpleRouter<DefaultControllerT> does, whatever its fallback screen.
//
// A route: cancels the previous screen's token and makes a new one, starts releasing
// unreferenced assets, flushes the preference store, records the new screen as current,
// raises OnControllerChanged, and once the assets are released makes the controller and
// runs it. A screen that ends cancelled ends quietly; a cancellation raised as a screen
// starts is logged and skipped; any other error of a routed or parallel controller is logged
// and the router routes to the fallback screen. When the fallback screen itself fails, routing
// stops there (no screen is current) instead of starting it again and again.
class RouterCore : public IRouter {
public:
    using IRouter::RouteTo;
    using IRouter::RunParallel;

    static constexpr std::string_view TypeName = "SimpleRouter`1";
    static constexpr bool IsDebugging = false;

    std::optional<TypeId> Current() const override { return current_; }
    Engine::Event<TypeId>& OnControllerChanged() override { return onControllerChanged_; }

    void RouteTo(const RoutedControllerType& type) override;
    void RouteTo(const RoutedControllerType& type, CancellationToken token) override;
    void RunParallel(const RoutedControllerType& type, CancellationToken token) override;

protected:
    RouterCore(RoutedControllerType fallback, RouterPlatform platform);

private:
    Task<void> RouteAsync(RoutedControllerType type, CancellationToken token);
    Task<void> SafeRunControllerAsync(RoutedControllerType type, CancellationToken token);
    void OnControllerFailed(const RoutedControllerType& type, const std::exception_ptr& error);

    RoutedControllerType fallback_;
    RouterPlatform platform_;
    std::optional<TypeId> current_;
    Engine::Event<TypeId> onControllerChanged_;
    std::optional<CancellationSource> cts_;
};

}  // namespace Vexo
