/*
 * Runs the show or hide chosen by the current action and records it as the state on completion.
 */
#include "game/UI/Animation/Base/ShowHideAnimation.h"

namespace Vexo {

void ShowHideAnimation::Awake() {
    needUpdateState = true;
    // Reads the action at completion, so one set while a tween is running is what gets recorded.
    OnComplete->Subscribe([this] { currentState_ = currentAction_; });
}

void ShowHideAnimation::Stop() {
    // True completes the tween, which raises OnComplete and so updates the state.
    Tweens::Kill(this, true);
}

Tween ShowHideAnimation::PlayTween() {
    return HandleAction(currentAction_).SetId(this);
}

}  // namespace Vexo
