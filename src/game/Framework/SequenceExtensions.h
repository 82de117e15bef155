#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace Vexo {

// Operations on sequences that several parts of the game share. Every result is computed at
// once (never lazily). Nothing here catches: an exception of an action or a key function ends
// the walk and reaches the caller.
class SequenceExtensions {
public:
    template <class R>
    using Item = std::ranges::range_value_t<R>;

    // Equality of items by a key taken from each: equal keys, equal items; the hash is the key's.
    template <class T, class TKey>
    class StructEqualityComparer {
    public:
        explicit StructEqualityComparer(std::function<TKey(const T&)> lookup) : lookup(std::move(lookup)) {}
        bool Equals(const T& a, const T& b) const { return lookup(a) == lookup(b); }
        std::size_t GetHashCode(const T& item) const { return std::hash<TKey>{}(lookup(item)); }
        bool operator()(const T& a, const T& b) const { return Equals(a, b); }

    private:
        std::function<TKey(const T&)> lookup;
    };

    // Runs `action(item)` or `action(item, index)` on every item in order; returns the collection.
    template <std::ranges::range R, class F>
    static R& ForEach(R& collection, F action) {
        if constexpr (std::is_invocable_v<F&, std::ranges::range_reference_t<R>, int>) {
            int index = 0;
            for (auto&& item : collection) action(item, index++);
        } else {
            for (auto&& item : collection) action(item);
        }
        return collection;
    }

    // An item at a uniformly random index drawn from the shared generator; the default value
    // for an empty collection (and then nothing is drawn).
    template <std::ranges::sized_range R>
    static Item<R> RandomOrDefault(const R& collection) {
        const auto count = static_cast<int>(std::ranges::size(collection));
        if (count == 0) return Item<R>{};
        return *std::ranges::next(std::ranges::begin(collection), Engine::Random::Shared().Range(0, count));
    }

    // `count` items in random order: each item is paired with a draw in [0, 1] (one per item,
    // in item order), the pairs are stably sorted by the draw, and the first `count` are taken.
    template <std::ranges::range R>
    static std::vector<Item<R>> TakeRandomAsArray(const R& collection, int count) {
        std::vector<std::pair<float, Item<R>>> pairs;
        for (const auto& item : collection) pairs.emplace_back(Engine::Random::Shared().Value(), item);
        std::ranges::stable_sort(pairs, {}, &std::pair<float, Item<R>>::first);
        std::vector<Item<R>> result;
        const std::size_t take = count <= 0 ? 0 : std::min(pairs.size(), static_cast<std::size_t>(count));
        result.reserve(take);
        for (std::size_t i = 0; i < take; ++i) result.push_back(std::move(pairs[i].second));
        return result;
    }

    // 0-based index of the first item equal to `element`; -1 when there is none.
    template <std::ranges::range R, class T>
    static int IndexOf(const R& collection, const T& element) {
        int index = 0;
        for (const auto& item : collection) {
            if (item == element) return index;
            ++index;
        }
        return -1;
    }

    // The item after the first one equal to `current`; the default past the end. An element
    // that is not there gives the first item (-1 + 1 = 0).
    template <std::ranges::sized_range R, class T>
    static Item<R> NextElementOrDefault(const R& collection, const T& current) {
        return ElementAtOrDefault(collection, IndexOf(collection, current) + 1);
    }

    // The item before the first one equal to `current`; the default before the start.
    template <std::ranges::sized_range R, class T>
    static Item<R> PreviousElementOrDefault(const R& collection, const T& current) {
        const int index = IndexOf(collection, current);
        return index < 0 ? Item<R>{} : ElementAtOrDefault(collection, index - 1);
    }

    // `first` with the items of `other` merged in by key: an item replaces the first entry with
    // its key, in place, or is appended. The search covers items merged before it, so a later
    // item of `other` can replace an earlier one of the same key. Hashable keys are found
    // through an index, so merging thousands of items stays linear.
    template <std::ranges::range R1, std::ranges::range R2, class F>
    static std::vector<Item<R1>> MergeReplaceAsList(const R1& first, const R2& other, F lookup) {
        using Key = std::decay_t<std::invoke_result_t<F&, const Item<R1>&>>;
        std::vector<Item<R1>> result(std::ranges::begin(first), std::ranges::end(first));
        if constexpr (requires(const Key& k) { std::hash<Key>{}(k); }) {
            // Where each key stands first; replacing never moves an entry, appending adds one.
            std::unordered_map<Key, std::size_t> firstIndex;
            if constexpr (std::ranges::sized_range<R2>) {
                firstIndex.reserve(result.size() + std::ranges::size(other));
            }
            for (std::size_t i = 0; i < result.size(); ++i) firstIndex.emplace(lookup(result[i]), i);
            for (const auto& item : other) {
                const auto [at, added] = firstIndex.emplace(lookup(item), result.size());
                if (added) {
                    result.push_back(item);
                } else {
                    result[at->second] = item;
                }
            }
        } else {
            for (const auto& item : other) {
                const auto key = lookup(item);
                auto match =
                    std::ranges::find_if(result, [&](const auto& entry) { return lookup(entry) == key; });
                if (match != result.end()) {
                    *match = item;
                } else {
                    result.push_back(item);
                }
            }
        }
        return result;
    }

    // One item per key, the first of each, in the order of `list`.
    template <std::ranges::range R, class F>
    static std::vector<Item<R>> Distinct(const R& list, F lookup) {
        using Key = std::decay_t<std::invoke_result_t<F&, const Item<R>&>>;
        std::vector<Item<R>> result;
        if constexpr (requires(const Key& k) { std::hash<Key>{}(k); }) {
            std::unordered_set<Key> seen;
            for (const auto& item : list) {
                if (seen.insert(lookup(item)).second) result.push_back(item);
            }
        } else {
            std::vector<Key> seen;
            for (const auto& item : list) {
                auto key = lookup(item);
                if (std::ranges::find(seen, key) == seen.end()) {
                    seen.push_back(std::move(key));
                    result.push_back(item);
                }
            }
        }
        return result;
    }

private:
    template <std::ranges::sized_range R>
    static Item<R> ElementAtOrDefault(const R& collection, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(collection)) return Item<R>{};
        return *std::ranges::next(std::ranges::begin(collection), index);
    }
};

}  // namespace Vexo
