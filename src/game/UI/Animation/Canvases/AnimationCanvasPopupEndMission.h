/*
 * Binds the failed-mission popup to the shared window slide with the OutQuad and InQuad eases,
 * adding no fields or motion of its own.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The failed-mission popup's window.
class AnimationCanvasPopupEndMission final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupEndMission, Ease::OutQuad, Ease::InQuad, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupEndMission";

    AnimationCanvasPopupEndMission() = default;
    AnimationCanvasPopupEndMission(const AnimationCanvasPopupEndMission&) = default;
};

}  // namespace Vexo
