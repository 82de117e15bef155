/*
 * Grows an element from scale 0 to 1 with its canvas group locked, and unlocks it on completion.
 * ScaleSequence builds the timeline and PlayTween returns it unchanged, which leaves subclasses a
 * sequence to extend.
 */
#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"

#include "engine/scene/Transform.h"
#include "engine/tween/SceneTweens.h"

namespace Vexo {

void AnimationShowWithScale::Awake() {
    OnComplete->Subscribe([this] { Own(group_, "CanvasGroup").SetInteractable(true); });
}

Sequence AnimationShowWithScale::ScaleSequence() {
    auto& transform = GetTransform();
    auto& group = Own(group_, "CanvasGroup");
    Engine::Ref<Engine::Transform> scaled(&transform);
    Engine::Ref<Engine::CanvasGroup> locked(&group);
    auto sequence = Tweens::NewSequence();
    // Zeroing happens inside the sequence, so an element chained late in a larger one keeps its
    // scale until its turn.
    sequence.AppendCallback([scaled] {
        if (auto* t = scaled.Get()) t->SetLocalScale(Engine::Vector3::Zero());
    });
    sequence.AppendCallback([locked] {
        if (auto* g = locked.Get()) g->SetInteractable(false);
    });
    sequence.Append(Engine::TweenScale(transform, 1.0f, timeToScale).SetEase(Ease::OutBack));
    sequence.SetId(AnimationId());
    return sequence;
}

Tween AnimationShowWithScale::PlayTween() {
    return ScaleSequence();
}

void AnimationShowWithScale::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
