/*
 * Binds the locked-chest popup to the shared window slide, passing itself as the template's first
 * argument and OutQuad and InQuad as the eases.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The locked-chest popup's window.
class AnimationCanvasPopupChestLocked final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupChestLocked, Ease::OutQuad, Ease::InQuad, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupChestLocked";

    AnimationCanvasPopupChestLocked() = default;
    AnimationCanvasPopupChestLocked(const AnimationCanvasPopupChestLocked&) = default;
};

}  // namespace Vexo
