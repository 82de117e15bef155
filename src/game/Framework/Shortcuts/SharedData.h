#pragma once

#include <memory>

#include "game/Framework/Services.h"
#include "game/Framework/SharedData/ISharedDataProvider.h"

namespace Vexo {

// Static access to the registered ISharedDataProvider.
class SharedData {
public:
    template <class T>
    static std::shared_ptr<T> Get() {
        return Services::GetService<ISharedDataProvider>()->Get<T>();
    }
};

}  // namespace Vexo
