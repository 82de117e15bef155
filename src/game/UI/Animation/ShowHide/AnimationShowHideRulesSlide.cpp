/*
 * Slides a rules page sideways along the path chosen by CurrentDirection, which must be set before
 * play. The To cases leave from the present x and speed up; the From cases jump to one side and
 * slow down into x 0.
 */
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesSlide.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

namespace {
constexpr double SnapSeconds = 0.01;
}  // namespace

Tween AnimationShowHideRulesSlide::PlayTween() {
    auto& rect = Own(rect_, "RectTransform");
    // Keeps y, so the jump is purely sideways.
    auto placeX = [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); };
    switch (CurrentDirection) {
        case Direction::ToRight:
            return Engine::TweenAnchorPosX(rect, xOffset, timeToSlide).SetEase(Ease::InQuad);
        case Direction::ToLeft:
            return Engine::TweenAnchorPosX(rect, -xOffset, timeToSlide).SetEase(Ease::InQuad);
        case Direction::FromRight:
            // With xOffset 800 the page starts at 800 and ends at 0; FromLeft starts at -800.
            placeX(xOffset);
            return Engine::TweenAnchorPosX(rect, 0.0f, timeToSlide).SetEase(Ease::OutQuad);
        case Direction::FromLeft:
            placeX(-xOffset);
            return Engine::TweenAnchorPosX(rect, 0.0f, timeToSlide).SetEase(Ease::OutQuad);
        case Direction::None:
            break;
    }
    return Engine::TweenAnchorPosX(rect, 0.0f, SnapSeconds);
}

void AnimationShowHideRulesSlide::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
