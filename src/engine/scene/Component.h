#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Vexo::Engine {

class SceneObject;
class Transform;
class RectTransform;

// A piece of behaviour or drawing attached to a scene object. The object owns its components;
// a component reaches its object through Owner(). Lifecycle, as the scene drives it:
// - Awake once, the first time the object is active in a loaded scene (templates never wake);
// - OnEnable / OnDisable whenever "enabled and active in the hierarchy" changes;
// - Start once before the first Update; Update once a frame; Layout once a frame after all
//   updates, parents before children;
// - OnDestroy when the component or its object is destroyed (only after Awake).
class Component : public Object {
public:
    // What the engine's own per-frame walks look for, worked out once when the component is
    // attached, so that drawing and layout do not ask the type system thousands of times.
    enum Kind : std::uint32_t {
        KindTransform = 1u << 0,
        KindGraphic = 1u << 1,
        KindCanvas = 1u << 2,
        KindCanvasGroup = 1u << 3,
        KindMask = 1u << 4,
        KindRectMask = 1u << 5,
        KindParticles = 1u << 6,
        KindRenderable2D = 1u << 7,
        KindCamera = 1u << 8,
        KindRectTransform = 1u << 9,
    };
    bool Is(Kind kind) const { return (kinds_ & kind) != 0; }

    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    // The object's rect transform, or nullptr when it has a plain transform.
    RectTransform* GetRectTransform() const;

    // The class name that templates and log lines use ("Image", "Button").
    virtual std::string_view TypeName() const = 0;

    // The switch of a behaviour: a disabled component is neither updated nor drawn.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Removes this component at once (a transform cannot be removed: destroy its object).
    void Destroy();

    // A copy of this component for a cloned object; events and caches are not copied.
    virtual std::shared_ptr<Component> CloneComponent() const = 0;

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Layout() {}
    virtual void OnDestroy() {}
    // A copy points its references into the cloned tree here.
    virtual void RemapReferences(const CloneMap&) {}
    // The kinds this class is, read once when it is attached: a class that is one of them
    // adds its own to its base's.
    virtual std::uint32_t EngineKinds() const { return 0; }

private:
    friend class SceneObject;
    friend class SceneManager;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledInHierarchy_ = false;  // the last state OnEnable/OnDisable reported
    std::uint32_t kinds_ = 0;
};

// The engine kind that every T is (a class of one names it as its ClassKind), or 0: lookups by
// type skip the components that cannot be a T without asking the type system.
template <class T>
constexpr std::uint32_t ClassKindOf() {
    if constexpr (requires { T::ClassKind; })
        return T::ClassKind;
    else
        return 0;
}

// Gives a component class its type name and its copy; every concrete component derives from
// it: `class Image : public ComponentOf<Image, Graphic> { static constexpr ... Name = "Image"; }`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::string_view TypeName() const override { return Derived::Name; }
    std::shared_ptr<Component> CloneComponent() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    ComponentOf() = default;
    ComponentOf(const ComponentOf&) = default;
};

}  // namespace Vexo::Engine
