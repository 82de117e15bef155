#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Vexo::Engine {

class SceneObject;
class Component;

// What scene objects and components share: a destroyed flag that every weak handle honours.
// Destroying happens at once (the thing leaves the hierarchy and every handle reads none);
// the memory itself is kept until the end of the frame so that code still running on the
// destroyed thing (a click handler that closes its own popup) stays safe.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    bool IsDestroyed() const { return destroyed_; }

protected:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend class SceneObject;
    bool destroyed_ = false;
};

// The originals of a cloned tree and their copies, so that references held inside the tree
// are pointed at the copy while references to things outside the tree stay as they were.
class CloneMap {
public:
    void Add(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }
    SceneObject* Find(const SceneObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// A weak handle to a scene object or a component: once the target is destroyed the handle
// equals none, whoever else still holds the memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: none converts implicitly
    Ref(T* target) {        // NOLINT: a pointer converts implicitly, like the engine's references
        if (target != nullptr) target_ = std::shared_ptr<T>(target->shared_from_this(), target);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    // The target, or nullptr once it is destroyed.
    T* Get() const {
        auto locked = target_.lock();
        if (!locked || static_cast<const Object*>(locked.get())->IsDestroyed()) return nullptr;
        return locked.get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { target_.reset(); }

    // After a clone: a target inside the cloned tree becomes its copy.
    void Remap(const CloneMap& map) {
        T* current = Get();
        if (current == nullptr) return;
        if (auto* copy = map.Find(current)) Assign(copy);
    }

private:
    template <class U>
    void Assign(U* copy) {
        if (auto* typed = dynamic_cast<T*>(copy)) *this = Ref(typed);
    }
    std::weak_ptr<T> target_;
};

}  // namespace Vexo::Engine
