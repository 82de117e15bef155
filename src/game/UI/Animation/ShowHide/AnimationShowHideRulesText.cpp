/*
 * Fades the text to full alpha on a show and to 0 on a hide, from its current alpha since none is
 * set first.
 */
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesText.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

namespace {
constexpr double SnapSeconds = 0.01;
}  // namespace

Tween AnimationShowHideRulesText::HandleAction(ShowOrHide action) {
    auto& text = Own(text_, "Text");
    switch (action) {
        case ShowOrHide::Show:
            return Engine::TweenAlpha(text, 1.0f, timeToShow);
        case ShowOrHide::Hide:
            return Engine::TweenAlpha(text, 0.0f, timeToHide);
        case ShowOrHide::None:
            break;
    }
    // None brings the text to full alpha in 0.01 seconds.
    return Engine::TweenAlpha(text, 1.0f, SnapSeconds);
}

}  // namespace Vexo
