/*
 * Moves a top-bar item between its two positions, overshooting at the end of a show and pulling
 * back at the start of a hide.
 */
#include "game/UI/Animation/ShowHide/AnimationShowHideGameplayTopItem.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

namespace {
constexpr double SnapSeconds = 0.01;
}  // namespace

Tween AnimationShowHideGameplayTopItem::HandleAction(ShowOrHide action) {
    if (!*rect_) *rect_ = Engine::Ref<Engine::RectTransform>(Owner().GetRectTransform());
    auto* rect = rect_->Get();
    // An item whose object is gone has nothing to move: awaiting it ends at once.
    if (rect == nullptr || IsDestroyed()) return Tweens::Empty(0.0).SetIgnoreTimeScale();
    switch (action) {
        case ShowOrHide::Show:
            rect->SetAnchoredPosition(positionHidden);
            return Engine::TweenAnchorPos(*rect, positionShown, timeToShow).SetEase(Ease::OutBack);
        case ShowOrHide::Hide:
            // No jump here: a hide that cuts into a show leaves from wherever the item has got to.
            return Engine::TweenAnchorPos(*rect, positionHidden, timeToHide).SetEase(Ease::InBack);
        case ShowOrHide::None:
            break;
    }
    // None settles the item at its shown place almost at once.
    return Engine::TweenAnchorPos(*rect, positionShown, SnapSeconds);
}

}  // namespace Vexo
