#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Framework/Disposables/IDisposable.h"

namespace Vexo {

// Something Dispose can be called on: a disposable value (kept by copy) or a pointer to one.
template <class T>
concept DisposableValue = requires(T& item) {
    item.Dispose();
};
template <class T>
concept DisposablePointer = requires(T& item) {
    item->Dispose();
};

// The disposables that live as long as their owner (a view, a controller's run). Dispose
// disposes them in insertion order, then empties the list; the chunk can be filled again.
// An item that throws stops the walk: later items stay undisposed and the list is kept.
class DisposableChunk final : public IDisposable {
public:
    template <class T>
    requires DisposableValue<std::decay_t<T>> || DisposablePointer<std::decay_t<T>>
    void Add(T&& item) {
        using Item = std::decay_t<T>;
        if constexpr (DisposablePointer<Item>) {
            if (!item) return;
            disposables_.emplace_back([held = Item(std::forward<T>(item))]() mutable { held->Dispose(); });
        } else {
            disposables_.emplace_back([held = Item(std::forward<T>(item))]() mutable { held.Dispose(); });
        }
    }

    void Dispose() override;

    std::size_t Count() const { return disposables_.size(); }

private:
    std::vector<std::function<void()>> disposables_;
};

}  // namespace Vexo
