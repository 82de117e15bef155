/*
 * Sets up the shared window slide to enter with OutBack and leave with InBack, starting from
 * positionHidden since FromInitial is false, which also keeps positionInitial out of the template
 * list.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The parameters popup's window.
class AnimationCanvasPopupParameters final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupParameters, Ease::OutBack, Ease::InBack, false> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupParameters";

    AnimationCanvasPopupParameters() = default;
    AnimationCanvasPopupParameters(const AnimationCanvasPopupParameters&) = default;
};

}  // namespace Vexo
