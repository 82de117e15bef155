#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

namespace Vexo {

// A map filled lazily by a creation function. A value is computed once per key and kept until
// Clear; there is no eviction. A creation function that throws leaves the key absent.
template <class TKey, class TValue, class THash = std::hash<TKey>>
class SimpleCache {
public:
    explicit SimpleCache(std::function<TValue(const TKey&)> creationFunc)
        : creationFunc_(std::move(creationFunc)) {}

    // A copy, so that nothing a caller holds dangles after Clear.
    TValue Get(const TKey& key) {
        if (const auto it = cachedValues_.find(key); it != cachedValues_.end()) return it->second;
        TValue value = creationFunc_(key);
        cachedValues_.emplace(key, value);
        return value;
    }

    void Clear() { cachedValues_.clear(); }

private:
    std::unordered_map<TKey, TValue, THash> cachedValues_;
    std::function<TValue(const TKey&)> creationFunc_;
};

}  // namespace Vexo
