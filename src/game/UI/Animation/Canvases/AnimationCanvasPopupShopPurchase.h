/*
 * Sets up the shared window slide with OutQuad in and InQuad out; FromInitial is true, so the
 * template also takes positionInitial and each show starts from there.
 */
#pragma once

#include "game/UI/Animation/Canvases/WindowSlideCanvasAnimation.h"

namespace Vexo {

// The shop purchase popup's window.
class AnimationCanvasPopupShopPurchase final
    : public WindowSlideCanvasAnimation<AnimationCanvasPopupShopPurchase, Ease::OutQuad, Ease::InQuad, true> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupShopPurchase";

    AnimationCanvasPopupShopPurchase() = default;
    AnimationCanvasPopupShopPurchase(const AnimationCanvasPopupShopPurchase&) = default;
};

}  // namespace Vexo
