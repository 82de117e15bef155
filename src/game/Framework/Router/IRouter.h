#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// A controller type the router can make: its type (key and log name) and a factory.
struct RoutedControllerType {
    TypeId Type;
    std::unique_ptr<IController<>> (*Make)();

    template <class T>
    requires std::is_base_of_v<IController<>, T> && std::is_default_constructible_v<T>
    static RoutedControllerType Of() {
        return RoutedControllerType{TypeId::Of<T>(),
                                    [] { return std::unique_ptr<IController<>>(std::make_unique<T>()); }};
    }
};

// The screen router: one current full-screen controller at a time. A route cancels the
// previous screen's token and starts a new controller of the routed type; the new screen
// starts on a later frame, after the code that asked for the route has run on. The router
// can also start a controller beside the current screen. Callers never wait for a screen.
class IRouter {
public:
    virtual ~IRouter() = default;

    // The type of the current screen; none before the first route.
    virtual std::optional<TypeId> Current() const = 0;
    // Raised with the new screen's type when a route is asked for, before that screen exists.
    virtual Engine::Event<TypeId>& OnControllerChanged() = 0;

    template <class T>
    void RouteTo() {
        RouteTo(RoutedControllerType::Of<T>());
    }
    template <class T>
    void RouteTo(CancellationToken token) {
        RouteTo(RoutedControllerType::Of<T>(), std::move(token));
    }
    template <class T>
    void RunParallel(CancellationToken token = {}) {
        RunParallel(RoutedControllerType::Of<T>(), std::move(token));
    }

    // The type-erased core behind the template front ends.
    virtual void RouteTo(const RoutedControllerType& type) = 0;
    virtual void RouteTo(const RoutedControllerType& type, CancellationToken token) = 0;
    virtual void RunParallel(const RoutedControllerType& type, CancellationToken token) = 0;
};

}  // namespace Vexo
