/*
 * Holds the one binding map, built on first use, that Services' templates share.
 */
#include "game/Framework/Services.h"

namespace Vexo {

std::unordered_map<std::type_index, std::shared_ptr<void>>& Services::Bindings() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> bindings;
    return bindings;
}

}  // namespace Vexo
