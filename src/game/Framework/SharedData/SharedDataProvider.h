#pragma once

#include <unordered_map>

#include "game/Framework/SharedData/ISharedDataProvider.h"

namespace Vexo {

// Keeps every shared object until the application ends; entries are never removed.
class SharedDataProvider final : public ISharedDataProvider {
protected:
    std::shared_ptr<void> GetOrCreate(std::type_index type,
                                      const std::function<std::shared_ptr<void>()>& create) override;

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> sharedDatas_;
};

}  // namespace Vexo
