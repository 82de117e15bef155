/*
 * Adds a turn to the sequence from ScaleSequence. That sequence already carries the animation id,
 * so the inherited Stop covers the turn as well.
 */
#include "game/UI/Animation/ShowHide/AnimationShowWithScaleAndRotate.h"

#include "engine/scene/Transform.h"
#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationShowWithScaleAndRotate::PlayTween() {
    auto sequence = ScaleSequence();
    auto& transform = GetTransform();
    Engine::Ref<Engine::Transform> turned(&transform);
    const Engine::Vector3 from = rotationFrom;
    // Placed at time 0 beside the growth; the start rotation is copied, so later edits of the
    // field do not reach it.
    sequence.InsertCallback(0.0, [turned, from] {
        if (auto* t = turned.Get()) t->SetLocalRotation(Engine::Quaternion::FromEuler(from));
    });
    sequence.Insert(0.0, Engine::TweenLocalRotation(transform, rotationTo, timeToScale));
    return sequence;
}

}  // namespace Vexo
