/*
 * Keeps one process-wide list of declarations, which Add fills and PreSpawnLists filters into
 * template keys and counts.
 */
#include "game/Framework/Pooling/PoolPreSpawnAttribute.h"

namespace Vexo {

namespace {

// A function-local static is built on first use, so a declaration made during another file's
// static initialisation still finds a constructed list.
std::vector<std::pair<std::string, PoolPreSpawnAttribute>>& Declarations() {
    static std::vector<std::pair<std::string, PoolPreSpawnAttribute>> declarations;
    return declarations;
}

}  // namespace

void PoolPreSpawnAttribute::Add(std::string className, PoolPreSpawnAttribute attribute) {
    auto& declarations = Declarations();
    // A class declares once; declaring again replaces its count.
    for (auto& [name, declared] : declarations) {
        if (name == className) {
            declared = std::move(attribute);
            return;
        }
    }
    declarations.emplace_back(std::move(className), std::move(attribute));
}

std::vector<std::pair<std::string, int>> PoolPreSpawnAttribute::PreSpawnLists() {
    std::vector<std::pair<std::string, int>> lists;
    // A class "A" with count 3 and no key gives ("A", 3); with count 0 it gives no entry.
    for (const auto& [name, declared] : Declarations())
        if (declared.Value > 0)
            lists.emplace_back(declared.Key.empty() ? name : declared.Key, declared.Value);
    return lists;
}

void PoolPreSpawnAttribute::Clear() {
    Declarations().clear();
}

}  // namespace Vexo
