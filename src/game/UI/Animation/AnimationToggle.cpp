/*
 * Keeps a knob at the anchor that matches a toggle's state. Start subscribes to the toggle and
 * places the knob, each later change goes through MoveTo, and OnDestroy ends the subscription.
 */
#include "game/UI/Animation/AnimationToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/SceneTweens.h"

namespace Vexo {

void AnimationToggle::Start() {
    if (!toggle) toggle = Engine::Ref<Engine::Toggle>(GetComponent<Engine::Toggle>());
    auto* switched = toggle.Get();
    // With no toggle, nothing is subscribed or placed, and OnDestroy then finds subscribed_ empty.
    if (switched == nullptr) return;
    Engine::Ref<AnimationToggle> self(this);
    *subscribed_ = toggle;
    *subscription_ = switched->OnValueChanged.Subscribe([self](bool on) {
        if (auto* knob = self.Get()) knob->MoveTo(on);
    });
    auto* moved = target.Get();
    auto* anchor = Anchor(switched->IsOn());
    // The opening state is set directly, so the knob does not slide when the screen first appears.
    if (moved != nullptr && anchor != nullptr) moved->SetPosition(anchor->Position());
}

void AnimationToggle::OnDestroy() {
    // Uses the toggle that was actually subscribed to, as the public toggle field may have been
    // changed since Start.
    if (auto* switched = subscribed_->Get()) switched->OnValueChanged.Unsubscribe(*subscription_);
}

void AnimationToggle::MoveTo(bool on) {
    auto* moved = target.Get();
    auto* anchor = Anchor(on);
    // An empty target or anchor just leaves the knob where it is.
    if (moved == nullptr || anchor == nullptr) return;
    // The anchor's place at the moment of the change: anchors may move with the layout.
    Engine::TweenPosition(*moved, anchor->Position(), MoveSeconds);
}

}  // namespace Vexo
