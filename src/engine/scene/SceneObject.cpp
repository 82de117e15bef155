/*
 * Builds, moves, clones and destroys the objects of the scene tree and sends their components'
 * callbacks as activity changes. Ownership runs downwards: a scene holds its roots and an object
 * its children and components by shared pointer, while parent_ and scene_ are plain back pointers.
 * Created and cloned objects are built detached, hung in the tree by Place and only then woken by
 * RefreshActiveState, which SetActive, SetParent and Attach also call. Destruction runs the
 * callbacks at once but hands the memory to SceneManager, so plain pointers stay usable until it
 * collects.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

SceneObject::SceneObject(Key, std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// With no kind the object has no transform yet; CloneTree relies on this because it copies the
// original's transform along with the other components. The object has no scene here, so the
// refresh inside Attach finds it inactive and wakes nothing.
std::shared_ptr<SceneObject> SceneObject::Make(std::string name, std::optional<TransformKind> kind) {
    auto object = std::make_shared<SceneObject>(Key{}, std::move(name));
    if (kind == TransformKind::Rect)
        object->Attach(std::make_shared<RectTransform>());
    else if (kind == TransformKind::Plain)
        object->Attach(std::make_shared<Transform>());
    return object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, TransformKind kind) {
    auto object = Make(std::move(name), kind);
    SceneObject& ref = *object;
    Place(std::move(object), parent, std::nullopt);
    // The first refresh with a scene above the object, so Awake and OnEnable already see its
    // parent and siblings.
    ref.RefreshActiveState();
    return ref;
}

void SceneObject::Place(std::shared_ptr<SceneObject> object, SceneObject* parent,
                        std::optional<int> siblingIndex) {
    if (parent != nullptr) {
        // Made inside a tree that is already gone: it goes with it.
        if (parent->IsDestroyed()) object->MarkDestroyed();
        parent->AdoptChild(std::move(object), siblingIndex);
        return;
    }
    Scene& scene = SceneManager::Main().ActiveScene();
    // Only roots carry scene_; AdoptChild clears it on children, and GetScene climbs to the root
    // to read it.
    object->scene_ = &scene;
    auto at = scene.roots_.end();
    // With 3 roots, index 9 becomes 3 (the end) and index -1 becomes 0.
    if (siblingIndex)
        at = scene.roots_.begin() + std::clamp<std::ptrdiff_t>(*siblingIndex, 0, std::ssize(scene.roots_));
    scene.roots_.insert(at, std::move(object));
}

std::shared_ptr<SceneObject> SceneObject::CreateTemplate(std::string name, TransformKind kind) {
    return Make(std::move(name), kind);
}

RectTransform* SceneObject::GetRectTransform() const {
    // The kind test is what makes the static_cast valid, so Attach and CloneTree must both fill
    // kinds_.
    return transform_ != nullptr && transform_->Is(Component::KindRectTransform)
               ? static_cast<RectTransform*>(transform_)
               : nullptr;
}

// --- Active flag ---

bool SceneObject::ActiveInHierarchy() const {
    // Climbs to the root testing each flag on the way. A template's root has no scene, so nothing
    // in a template counts as active.
    const SceneObject* o = this;
    for (; o->parent_ != nullptr; o = o->parent_)
        if (!o->activeSelf_) return false;
    return o->activeSelf_ && o->scene_ != nullptr && o->scene_->IsLoaded() && !o->IsDestroyed();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Descendants keep their own flags; the refresh works out their effective state, so a child
    // switched off by itself stays off when its parent comes back.
    activeSelf_ = active;
    RefreshActiveState();
}

// Compares the wanted state of each component with enabledInHierarchy_ and calls back only on a
// difference, so repeated calls are harmless. An object's own components go before its children.
void SceneObject::RefreshActiveState() {
    if (IsDestroyed()) return;
    const bool active = ActiveInHierarchy();
    // Snapshots: a callback may add or remove components and children.
    const auto components = components_;
    for (const auto& c : components) {
        // An earlier callback may have removed this component, which the snapshot still holds.
        if (c->IsDestroyed() || c->owner_ != this) continue;
        // Awake runs once, and also for a component whose enabled_ is false; that flag only holds
        // back OnEnable. The mark is set before the call so that a nested refresh, say from an
        // AddComponent in Awake, does not wake it twice.
        if (active && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (IsDestroyed()) return;
        }
        const bool want = active && c->enabled_ && !c->IsDestroyed();
        if (want != c->enabledInHierarchy_) {
            // Also recorded before the callback, so a nested refresh does not send the same change
            // again.
            c->enabledInHierarchy_ = want;
            if (want)
                c->OnEnable();
            else
                c->OnDisable();
            if (IsDestroyed()) return;
        }
    }
    const auto children = children_;
    // A child moved elsewhere by a callback is skipped here, as SetParent has already refreshed
    // it.
    for (const auto& child : children)
        if (child->parent_ == this) child->RefreshActiveState();
}

// --- Components ---

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
    Component& ref = *component;
    // Set before the refresh below, since component lookups made from Awake filter by these kinds.
    ref.kinds_ = ref.EngineKinds();
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        if (transform_ != nullptr) {
            Log::Write(LogLevel::Error, "[SceneObject] " + name_ + " already has a transform");
            return *transform_;
        }
        transform_ = transform;
        ref.owner_ = this;
        // Keeps the transform first even when other components were attached before it.
        components_.insert(components_.begin(), std::move(component));
    } else {
        ref.owner_ = this;
        components_.push_back(std::move(component));
    }
    RefreshActiveState();
    return ref;
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == transform_) {
        Log::Write(LogLevel::Error, "[SceneObject] the transform of " + name_ + " cannot be removed");
        return;
    }
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    // Holds the component through its own callbacks and until it reaches the graveyard.
    std::shared_ptr<Component> keep = *it;
    if (component.enabledInHierarchy_) {
        component.enabledInHierarchy_ = false;
        component.OnDisable();
    }
    // A component that never woke gets no OnDestroy, so the two calls stay paired.
    if (component.awoken_) component.OnDestroy();
    component.MarkDestroyed();
    // Searches again instead of using the iterator, which is invalid if a callback changed
    // components_.
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
    SceneManager::Main().Graveyard(std::move(keep));
}

// --- Hierarchy ---

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
}

Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o->scene_;
}

// Strict: an object is no child of itself, so SetParent tests that case separately.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o != nullptr; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
    // Taken before the erase, which may drop the last other owner. A template root has neither
    // parent nor scene and passes through unchanged.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    if (parent_ != nullptr) {
        std::erase_if(parent_->children_, [&](const auto& c) { return c.get() == this; });
        parent_ = nullptr;
    } else if (scene_ != nullptr) {
        std::erase_if(scene_->roots_, [&](const auto& c) { return c.get() == this; });
        scene_ = nullptr;
    }
    return self;
}

void SceneObject::AdoptChild(std::shared_ptr<SceneObject> child, std::optional<int> siblingIndex) {
    child->parent_ = this;
    child->scene_ = nullptr;
    auto at = children_.end();
    if (siblingIndex)
        at = children_.begin() + std::clamp<std::ptrdiff_t>(*siblingIndex, 0, std::ssize(children_));
    children_.insert(at, std::move(child));
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (IsDestroyed()) return;
    if (parent == parent_ && parent != nullptr) return;
    // Either case would close a loop, and the climbs along parent_ would never end.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        Log::Write(LogLevel::Error, "[SceneObject] cannot move " + name_ + " under its own descendant");
        return;
    }
    // Already a scene root. A template root has no scene_ and goes on, to land in the active
    // scene.
    if (parent == nullptr && parent_ == nullptr && scene_ != nullptr) return;
    // World values are read while the old parent still applies, and the scene before Detach clears
    // it.
    const Vector3 position = transform_->Position();
    const Quaternion rotation = transform_->Rotation();
    const Vector2 lossy = transform_->LossyScale();
    Scene* scene = GetScene();
    auto self = Detach();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(self), std::nullopt);
    } else {
        if (scene == nullptr) scene = &SceneManager::Main().ActiveScene();
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
        const Vector2 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : Vector2::One();
        Vector3 scale = transform_->LocalScale();
        // Divides out the new parent's scale: a world scale of 2 under a parent scaled by 4 gives
        // a local 0.5. A zero parent scale keeps the local value, avoiding a division by zero.
        if (parentScale.x != 0.0f) scale.x = lossy.x / parentScale.x;
        if (parentScale.y != 0.0f) scale.y = lossy.y / parentScale.y;
        transform_->SetLocalScale(scale);
    }
    RefreshActiveState();
}

namespace {
template <class Vec>
void MoveWithin(Vec& items, const SceneObject* item, int index) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& c) { return c.get() == item; });
    if (it == items.end()) return;
    auto keep = *it;
    items.erase(it);
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and
    // inserts at 2, giving B, C, A.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(items));
    items.insert(items.begin() + at, std::move(keep));
}

template <class Vec>
int IndexWithin(const Vec& items, const SceneObject* item) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item) return static_cast<int>(i);
    return 0;
}
}  // namespace

int SceneObject::SiblingIndex() const {
    if (parent_ != nullptr) return IndexWithin(parent_->children_, this);
    if (scene_ != nullptr) return IndexWithin(scene_->roots_, this);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent_ != nullptr)
        MoveWithin(parent_->children_, this, index);
    else if (scene_ != nullptr)
        MoveWithin(scene_->roots_, this, index);
}

void SceneObject::SetAsLastSibling() {
    // Relies on MoveWithin clamping the index to the end.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes the first child that matches each name and never backtracks: with two children "A", "A/B"
// looks only in the first. An empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips leading, trailing and doubled slashes, so "/A//B/" finds the same object as "A/B".
        if (name.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
    if (parent_ == nullptr) return name_;
    return parent_->Path() + "/" + name_;
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit, bool includeInactive) {
    // Tests only the object's own flag, so inactive ancestors of the starting object do not stop
    // the walk.
    if (IsDestroyed() || (!includeInactive && !activeSelf_)) return;
    visit(*this);
    const auto children = children_;
    // The snapshot lets `visit` add, move or destroy children; those no longer under this object
    // are skipped.
    for (const auto& child : children)
        if (child->parent_ == this) child->Walk(visit, includeInactive);
}

void SceneObject::DontDestroyOnLoad() {
    // Moves the whole tree, since only a root can belong to a scene.
    SceneObject& root = Root();
    if (root.scene_ == nullptr || root.IsDestroyed()) return;
    Scene& persistent = SceneManager::Main().PersistentScene();
    if (root.scene_ == &persistent) return;
    auto self = root.Detach();
    root.scene_ = &persistent;
    persistent.roots_.push_back(std::move(self));
    root.RefreshActiveState();
}

// --- Clone and destroy ---

std::shared_ptr<SceneObject> SceneObject::CloneTree(SceneObject* parent, CloneMap& map) const {
    auto copy = Make(name_, std::nullopt);
    copy->activeSelf_ = activeSelf_;
    copy->parent_ = parent;
    map.Add(this, copy.get());
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        auto cc = c->CloneComponent();
        cc->owner_ = copy.get();
        // The copy has had no callbacks yet, whatever the original went through, so its first
        // refresh must wake it afresh.
        cc->awoken_ = cc->started_ = cc->enabledInHierarchy_ = false;
        // Copied by hand because clones bypass Attach.
        cc->kinds_ = c->kinds_;
        map.Add(c.get(), cc.get());
        if (auto* t = dynamic_cast<Transform*>(cc.get())) copy->transform_ = t;
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : children_)
        if (!child->IsDestroyed()) copy->children_.push_back(child->CloneTree(copy.get(), map));
    return copy;
}

void SceneObject::RemapTree(const CloneMap& map) {
    for (const auto& c : components_) c->RemapReferences(map);
    for (const auto& child : children_) child->RemapTree(map);
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    auto copy = original.CloneTree(nullptr, map);
    // Needs the complete map, as a component may refer to an object cloned after it. It also runs
    // before the refresh, so Awake sees references to the copies.
    copy->RemapTree(map);
    SceneObject& ref = *copy;
    Place(std::move(copy), parent, std::nullopt);
    ref.RefreshActiveState();
    return ref;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent, Vector3 position,
                                      Quaternion rotation, std::optional<int> siblingIndex) {
    CloneMap map;
    auto copy = original.CloneTree(nullptr, map);
    copy->RemapTree(map);
    SceneObject& ref = *copy;
    Place(std::move(copy), parent, siblingIndex);
    // World values need the parent in place, and are set before the refresh so that Awake sees the
    // final position.
    ref.transform_->SetPosition(position);
    ref.transform_->SetRotation(rotation);
    ref.RefreshActiveState();
    return ref;
}

void SceneObject::MarkTreeDestroyed() {
    // Children first, as the engine tears a tree down from its leaves.
    const auto children = children_;
    for (const auto& child : children) child->MarkTreeDestroyed();
    const auto components = components_;
    for (const auto& c : components) {
        // Skips components already destroyed, including by a callback earlier in this loop.
        if (c->IsDestroyed()) continue;
        if (c->enabledInHierarchy_) {
            c->enabledInHierarchy_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->MarkDestroyed();
    }
    MarkDestroyed();
}

void SceneObject::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    object.MarkTreeDestroyed();
    // The destroyed root keeps its children_, so the whole subtree stays in memory with it until
    // CollectDestroyed.
    SceneManager::Main().Graveyard(object.Detach());
}

}  // namespace Vexo::Engine
