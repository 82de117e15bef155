#include "game/Framework/SharedData/SharedDataProvider.h"

namespace Vexo {

std::shared_ptr<void> SharedDataProvider::GetOrCreate(std::type_index type,
                                                      const std::function<std::shared_ptr<void>()>& create) {
    if (const auto it = sharedDatas_.find(type); it != sharedDatas_.end()) return it->second;
    // Made before it is stored, so a constructor that throws leaves no entry behind.
    auto made = create();
    sharedDatas_.emplace(type, made);
    return made;
}

}  // namespace Vexo
