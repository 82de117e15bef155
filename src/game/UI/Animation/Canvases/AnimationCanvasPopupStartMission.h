/*
 * Sets up the shared window slide with OutQuad in and InQuad out; FromInitial is true, so each
 * show starts from positionInitial while the hide goes to positionHidden.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The start-mission popup's window.
class AnimationCanvasPopupStartMission final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupStartMission, Ease::OutQuad, Ease::InQuad, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupStartMission";

    AnimationCanvasPopupStartMission() = default;
    AnimationCanvasPopupStartMission(const AnimationCanvasPopupStartMission&) = default;
};

}  // namespace Vexo
