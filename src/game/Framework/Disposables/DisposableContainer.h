#pragma once

#include <utility>

#include "game/Framework/Disposables/IDisposable.h"

namespace Vexo {

// A scope that holds one value: the holder hands out a container set to a value (true while
// a countdown is frozen) and the scope ends when the receiver disposes it, which puts the
// value back to its default. The held value itself is not disposed; disposing twice is harmless.
template <class T>
class DisposableContainer final : public IDisposable {
public:
    DisposableContainer() = default;

    void Init(T value) { value_ = std::move(value); }
    const T& Value() const { return value_; }
    void Dispose() override { value_ = T{}; }

private:
    T value_{};
};

}  // namespace Vexo
