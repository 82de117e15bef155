/*
 * Binds the chest rewards popup to the shared window slide with the OutQuad and InQuad eases; its
 * own code is just a name and constructors.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The chest rewards popup's window.
class AnimationCanvasPopupChestCollect final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupChestCollect, Ease::OutQuad, Ease::InQuad, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupChestCollect";

    AnimationCanvasPopupChestCollect() = default;
    AnimationCanvasPopupChestCollect(const AnimationCanvasPopupChestCollect&) = default;
};

}  // namespace Vexo
