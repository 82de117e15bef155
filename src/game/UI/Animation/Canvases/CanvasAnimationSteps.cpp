/*
 * Converts between vertical insets and anchored positions, so that a stretched element can be slid
 * with an ordinary position tween.
 */
#include "game/UI/Animation/Canvases/CanvasAnimationSteps.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

void CanvasAnimationSteps::SetVerticalInsets(Engine::RectTransform& element, Engine::Vector2 insets) {
    const Engine::Vector2 min = element.OffsetMin();
    const Engine::Vector2 max = element.OffsetMax();
    element.SetOffsetMin({min.x, insets.y});
    // The top offset is measured upward from the anchor, hence the sign: an inset of 100 gives an
    // OffsetMax y of -100.
    element.SetOffsetMax({max.x, -insets.x});
}

Engine::Vector2 CanvasAnimationSteps::PositionWithInsets(Engine::RectTransform& element,
                                                         Engine::Vector2 insets) {
    SetVerticalInsets(element, insets);
    return element.AnchoredPosition();
}

Tween CanvasAnimationSteps::InsetSlide(Engine::RectTransform& element, Engine::Vector2 from,
                                       Engine::Vector2 to, float seconds) {
    // The target is read first and the start set last, so the element is left at `from`. The slide
    // moves it without resizing: from (400, -250) to (100, 50) both pairs add up to 150, so the
    // height matches at the end, and the element rises by 300.
    const Engine::Vector2 target = PositionWithInsets(element, to);
    SetVerticalInsets(element, from);
    return Engine::TweenAnchorPos(element, target, seconds);
}

}  // namespace Vexo
