/*
 * Binds the mission popup to the shared window slide with the OutBack and InBack eases; the class
 * itself adds just a name and constructors.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The mission popup's window.
class AnimationCanvasMissionPopup final
    : public WindowSlideCanvasAnimation<AnimationCanvasMissionPopup, Ease::OutBack, Ease::InBack, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasMissionPopup";

    AnimationCanvasMissionPopup() = default;
    AnimationCanvasMissionPopup(const AnimationCanvasMissionPopup&) = default;
};

}  // namespace Vexo
