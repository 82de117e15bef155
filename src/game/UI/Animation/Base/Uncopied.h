#pragma once

#include <utility>

namespace Vexo {

// A member that a component's copy does not take over: its events (whose handlers point at
// the original), its looked-up components and its running state. A cloned component starts
// with a fresh value.
template <class T>
class Uncopied {
public:
    Uncopied() = default;
    Uncopied(const Uncopied&) : value_() {}
    Uncopied& operator=(const Uncopied&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace Vexo
