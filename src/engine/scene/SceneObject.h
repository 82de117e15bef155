#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace Vexo::Engine {

class Scene;
class Transform;
class RectTransform;

enum class TransformKind { Plain, Rect };

// A node of the scene: a name, an active flag, a transform (always its first component),
// other components, and children in sibling order. Objects live in a scene (a root of it or
// under another object) or, as templates, outside any scene: templates are never woken,
// updated or drawn, and are cloned into a scene with Instantiate.
//
// Returned references and pointers stay valid until the end of the frame in which the object
// is destroyed; hold a Ref<SceneObject> to keep one across frames.
class SceneObject final : public Object {
public:
    // Makes an object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr,
                               TransformKind kind = TransformKind::Rect);
    // Makes the root of a template, outside every scene; the caller owns it.
    static std::shared_ptr<SceneObject> CreateTemplate(std::string name,
                                                       TransformKind kind = TransformKind::Rect);

    // Clones `original` and its whole tree under `parent` (none: the root of the active scene),
    // at world `position` and `rotation`, at `siblingIndex` among the new siblings (none: last).
    // References inside the tree point at the copies; references outside it are kept.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Vector3 position,
                                    Quaternion rotation, std::optional<int> siblingIndex = std::nullopt);
    // Clones keeping the original's local transform values.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    // Destroys the object, its components and its whole subtree at once.
    static void Destroy(SceneObject& object);
    void Destroy() { Destroy(*this); }

    // Only the factories above make objects; the key keeps the constructor theirs.
    class Key {
        friend class SceneObject;
        Key() = default;
    };
    SceneObject(Key, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- Active flag ---
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and in a loaded scene.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Hierarchy ---
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Moves this object under `parent` (none: the root of its scene, or of the active scene for a
    // template), last among its new siblings. With `worldPositionStays` the object keeps its place
    // on screen; otherwise it keeps its local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    // Clamped to the sibling range; a negative index counts as 0.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    // A descendant by a path of names separated by '/', relative to this object; nullptr if none.
    SceneObject* Find(std::string_view path) const;
    // Names from the root down, separated by '/'.
    std::string Path() const;
    // The scene the object lives in, or nullptr for a template.
    Scene* GetScene() const;

    // Visits this object and its descendants in hierarchy order (parents before children).
    void Walk(const std::function<void(SceneObject&)>& visit, bool includeInactive = true);

    // --- Transform ---
    Transform& GetTransform() const { return *transform_; }
    RectTransform* GetRectTransform() const;

    // --- Components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Attaches a component made elsewhere (the template loader makes components by type name).
    Component& AddComponent(std::shared_ptr<Component> component) { return Attach(std::move(component)); }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->IsDestroyed() && MayBe<T>(*c))
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsDestroyed() && MayBe<T>(*c))
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // The nearest T on this object or an ancestor; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // The first T on this object or a descendant, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Every T on this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // Keeps a root object alive across single scene loads.
    void DontDestroyOnLoad();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    static std::shared_ptr<SceneObject> Make(std::string name, std::optional<TransformKind> kind);
    // Hangs a new object under `parent`, or among the active scene's roots.
    static void Place(std::shared_ptr<SceneObject> object, SceneObject* parent,
                      std::optional<int> siblingIndex);

    Component& Attach(std::shared_ptr<Component> component);
    // False when `c` surely is no T: its engine kinds lack T's.
    template <class T>
    static bool MayBe(const Component& c) {
        constexpr std::uint32_t kind = ClassKindOf<T>();
        return kind == 0 || c.Is(static_cast<Component::Kind>(kind));
    }
    void RemoveComponent(Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (!c->IsDestroyed() && MayBe<T>(*c))
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::shared_ptr<SceneObject> Detach();  // leaves parent or scene, returns the owning pointer
    void AdoptChild(std::shared_ptr<SceneObject> child, std::optional<int> siblingIndex);
    std::shared_ptr<SceneObject> CloneTree(SceneObject* parent, CloneMap& map) const;
    void RemapTree(const CloneMap& map);
    void MarkTreeDestroyed();
    // Sends Awake / OnEnable / OnDisable where "active in a loaded scene" has changed.
    void RefreshActiveState();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    bool activeSelf_ = true;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots and propagated to their descendants
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Vexo::Engine
