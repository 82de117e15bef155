/*
 * Forwards each call, with its type argument, to the IRouter looked up through Services at that
 * moment; no pointer is kept between calls.
 */
#pragma once

#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"

namespace Vexo {

// Static access to the registered IRouter.
class Router {
public:
    template <class T>
    static void RouteTo() {
        Services::GetService<IRouter>()->RouteTo<T>();
    }
    template <class T>
    static void RunParallel(CancellationToken token = {}) {
        Services::GetService<IRouter>()->RunParallel<T>(std::move(token));
    }
};

}  // namespace Vexo
