#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vexo {

// How many objects of a view class a pooling spawner makes in advance: `Value` is the count,
// `Key` the template key (empty: the class name). A class declares its count once, through
// Declare<T>, and the pool initialiser reads every declaration.
struct PoolPreSpawnAttribute {
    int Value = 0;
    std::string Key;

    template <class T>
    static void Declare(int value, std::string key = {}) {
        Add(std::string(T::Name), PoolPreSpawnAttribute{value, std::move(key)});
    }

    // (template key, count) of every declaration with a count above 0, in declaration order.
    static std::vector<std::pair<std::string, int>> PreSpawnLists();
    static void Clear();

private:
    static void Add(std::string className, PoolPreSpawnAttribute attribute);
};

}  // namespace Vexo
