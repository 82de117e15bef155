#pragma once

#include <string_view>
#include <utility>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Gameplay/Dialogs/ConnectAndReturn.h"
#include "game/Gameplay/Dialogs/SocialConnectFlow.h"

namespace Vexo {

// What the Facebook and the Apple connect controllers share. Input: whether the loading overlay
// covers the screen during the sign-in. Result: whether the service reports a signed-in player
// at the end of the run. TController names itself (TypeName), its empty screen (EmptyTypeName)
// and its flow (Flow()).
template <class TController>
class SocialConnectController : public Controller<TController, bool, bool> {
    using Base = Controller<TController, bool, bool>;

public:
    // The screen routed to while the flow runs from RunAndRouteTo: routing to it closes the
    // current screen without opening another.
    struct EmptyController final : IController<> {
        static constexpr bool IsValueType = true;
        static constexpr std::string_view TypeName = TController::EmptyTypeName;
        Task<void> RunAsync(CancellationToken) override { return Task<void>::CompletedTask(); }
    };

    // The flow under the loading overlay.
    static Task<bool> StartAsync(CancellationToken token = {}) {
        return Base::StartAsync(true, std::move(token));
    }
    using Base::StartAsync;

    // Closes the current screen, runs the flow without an overlay, then brings the settings
    // overlay back and routes to T, whatever the sign-in did. Nothing to wait for.
    template <class T>
    static void RunAndRouteTo() {
        ConnectAndReturn::Start(RoutedControllerType::Of<EmptyController>(), &ConnectWithoutOverlay,
                                RoutedControllerType::Of<T>());
    }

    Task<void> RunAsync(CancellationToken token) override {
        auto run = TController::Flow().RunAsync(this->Input(), std::move(token));
        this->SetResult(co_await run);
    }

private:
    static Task<bool> ConnectWithoutOverlay() { return Base::StartAsync(false, {}); }
};

}  // namespace Vexo
