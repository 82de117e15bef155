/*
 * Component's calls that depend on its owner: transforms are looked up there, and a change of the
 * enabled switch or a removal is handed to it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

RectTransform* Component::GetRectTransform() const {
    return owner_->GetRectTransform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && owner_ != nullptr && owner_->ActiveInHierarchy();
}

// The flag changes before the owner refreshes, so IsActiveAndEnabled already uses the new value.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ != nullptr && !IsDestroyed()) owner_->RefreshActiveState();
}

void Component::Destroy() {
    if (owner_ != nullptr && !IsDestroyed()) owner_->RemoveComponent(*this);
}

}  // namespace Vexo::Engine
