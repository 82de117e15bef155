/*
 * Sets up the shared window slide with OutBack in and InBack out; FromInitial is false, so each
 * show starts from positionHidden and the template has no positionInitial.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The shop popup's window.
class AnimationCanvasPopupShop final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupShop, Ease::OutBack, Ease::InBack, false> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupShop";

    AnimationCanvasPopupShop() = default;
    AnimationCanvasPopupShop(const AnimationCanvasPopupShop&) = default;
};

}  // namespace Vexo
