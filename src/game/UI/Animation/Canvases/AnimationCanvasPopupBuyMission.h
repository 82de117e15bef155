/*
 * Binds the mission purchase popup to the shared window slide with the OutQuad and InQuad eases,
 * which, unlike the Back eases, do not overshoot.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The mission purchase popup's window.
class AnimationCanvasPopupBuyMission final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupBuyMission, Ease::OutQuad, Ease::InQuad, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupBuyMission";

    AnimationCanvasPopupBuyMission() = default;
    AnimationCanvasPopupBuyMission(const AnimationCanvasPopupBuyMission&) = default;
};

}  // namespace Vexo
