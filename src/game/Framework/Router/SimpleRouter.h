#pragma once

#include <utility>

#include "game/Framework/Router/RouterCore.h"

namespace Vexo {

// The router the game registers as IRouter, with DefaultControllerT as the screen it falls
// back to when a screen fails (the loading screen).
template <class DefaultControllerT>
class SimpleRouter final : public RouterCore {
public:
    explicit SimpleRouter(RouterPlatform platform = RouterPlatform::Engine())
        : RouterCore(RoutedControllerType::Of<DefaultControllerT>(), std::move(platform)) {}
};

}  // namespace Vexo
