#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The pieces that the screen and popup animations share.
class CanvasAnimationSteps {
public:
    // The tag of the timelines an animation stops by.
    static Engine::TweenId Tag(const CanvasAnimation& animation) { return &animation; }

    // Sets the two vertical insets of an element stretched between vertical anchors: x is its
    // top edge's distance below the top anchor, y its bottom edge's distance above the bottom
    // anchor. The horizontal insets are left alone.
    static void SetVerticalInsets(Engine::RectTransform& element, Engine::Vector2 insets);
    // The anchored position the element has with these insets (they stay set).
    static Engine::Vector2 PositionWithInsets(Engine::RectTransform& element, Engine::Vector2 insets);
    // The inset slide: the element moves from where `from` insets put it to where `to` would.
    static Tween InsetSlide(Engine::RectTransform& element, Engine::Vector2 from, Engine::Vector2 to,
                            float seconds);
};

}  // namespace Vexo
