/*
 * Moves the button between its two positions for a show or a hide. Both put it at the starting end
 * first, so an interrupted move is followed by a jump instead of carrying on.
 */
#include "game/UI/Animation/ShowHide/AnimationShowHideVexoButton.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

namespace {
constexpr double SnapSeconds = 0.01;
}  // namespace

Tween AnimationShowHideVexoButton::HandleAction(ShowOrHide action) {
    auto& rect = Own(rect_, "RectTransform");
    switch (action) {
        case ShowOrHide::Show:
            rect.SetAnchoredPosition(positionHidden);
            return Engine::TweenAnchorPos(rect, positionShown, timeToShow).SetEase(Ease::OutBack);
        case ShowOrHide::Hide:
            rect.SetAnchoredPosition(positionShown);
            return Engine::TweenAnchorPos(rect, positionHidden, timeToHide).SetEase(Ease::InBack);
        case ShowOrHide::None:
            break;
    }
    // None has no jump; the button glides to its shown place in 0.01 seconds.
    return Engine::TweenAnchorPos(rect, positionShown, SnapSeconds);
}

}  // namespace Vexo
