/*
 * Keeps two lists of objects in step with a toggle. Start subscribes, applies the current state
 * directly and only then records the deactivator animations, so later changes coming through Apply
 * can play them. OnDestroy ends the subscription.
 */
#include "game/UI/Extensions/ToggleSceneObjectHelper.h"

#include "game/UI/Animation/Base/DeactivatorAnimation.h"

namespace Vexo {

void ToggleSceneObjectHelper::Start() {
    if (!toggle) toggle = Engine::Ref<Engine::Toggle>(GetComponent<Engine::Toggle>());
    auto* source = toggle.Get();
    if (source == nullptr) return;
    // The listener holds a reference it checks on use, not a bare pointer to this component.
    Engine::Ref<ToggleSceneObjectHelper> self(this);
    *subscribed_ = toggle;
    *subscription_ = source->OnValueChanged.Subscribe([self](bool value) {
        if (auto* helper = self.Get()) helper->Apply(value);
    });
    Apply(source->IsOn());
    // Only now: the first application above switches every object directly.
    for (const auto* list : {&toActivate, &toDeactivate}) {
        for (const auto& ref : *list) {
            auto* object = ref.Get();
            if (object == nullptr || deactivators_->count(object) > 0) continue;
            if (auto* deactivator = object->GetComponent<DeactivatorAnimation>())
                (*deactivators_)[object] = Engine::Ref<DeactivatorAnimation>(deactivator);
        }
    }
}

void ToggleSceneObjectHelper::OnDestroy() {
    // Uses the toggle remembered at start, since the public field may point to another one by now.
    if (auto* source = subscribed_->Get()) source->OnValueChanged.Unsubscribe(*subscription_);
}

DeactivatorAnimation* ToggleSceneObjectHelper::DeactivatorOf(Engine::SceneObject& object) const {
    const auto found = deactivators_->find(&object);
    return found == deactivators_->end() ? nullptr : found->second.Get();
}

void ToggleSceneObjectHelper::SetOff(Engine::SceneObject& object) const {
    // An object that is not active in the hierarchy skips the animation and just gets its own flag
    // cleared.
    if (auto* deactivator = DeactivatorOf(object); deactivator != nullptr && object.ActiveInHierarchy()) {
        deactivator->Play();
    } else {
        object.SetActive(false);
    }
}

void ToggleSceneObjectHelper::Apply(bool value) {
    for (const auto& ref : toActivate) {
        auto* object = ref.Get();
        if (object == nullptr) continue;
        if (value || DeactivatorOf(*object) == nullptr) {
            object->SetActive(value);
        } else {
            SetOff(*object);
        }
    }
    // Runs after the first list, so an object named in both follows this one: on hides it, off
    // shows it.
    for (const auto& ref : toDeactivate) {
        auto* object = ref.Get();
        if (object == nullptr) continue;
        if (value && DeactivatorOf(*object) != nullptr) {
            SetOff(*object);
        } else {
            object->SetActive(!value);
        }
    }
}

}  // namespace Vexo
