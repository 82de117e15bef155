/*
 * Binds the end-of-game popup to the shared window slide with the OutQuad and InQuad eases and
 * false as the template's last argument.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The end-of-game popup's window.
class AnimationCanvasPopupGameOver final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupGameOver, Ease::OutQuad, Ease::InQuad, false> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupGameOver";

    AnimationCanvasPopupGameOver() = default;
    AnimationCanvasPopupGameOver(const AnimationCanvasPopupGameOver&) = default;
};

}  // namespace Vexo
