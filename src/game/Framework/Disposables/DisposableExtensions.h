#pragma once

#include <utility>

#include "game/Framework/Disposables/DisposableChunk.h"

namespace Vexo {

// A view (or anything else) that owns a chunk of disposables living as long as itself.
template <class T>
concept HasDisposableChunk = requires(T& owner) {
    { owner.GetDisposableChunk() } -> std::same_as<DisposableChunk&>;
};

class DisposableExtensions {
public:
    template <class T>
    static void AddTo(T&& disposable, DisposableChunk& chunk) {
        chunk.Add(std::forward<T>(disposable));
    }

    // Disposed together with the owner (the view's chunk is disposed first in its Dispose).
    template <class T, class TOwner>
    requires HasDisposableChunk<TOwner>
    static void AddTo(T&& disposable, TOwner& owner) {
        owner.GetDisposableChunk().Add(std::forward<T>(disposable));
    }
};

}  // namespace Vexo
