/*
 * Declares the rules popup's data: a window with two places, and a list of items with the delays
 * that space them out. The show uses all of it except timeToHide; the hide needs just the window,
 * its hidden place and timeToHide.
 */
#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"

namespace Vexo {

// The rules popup: its window slides in, its items pop in one after another, and it takes
// input once the last item has ended.
class AnimationCanvasPopupRules final
    : public Engine::TemplateComponent<AnimationCanvasPopupRules, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupRules";

    Engine::Ref<Engine::RectTransform> windowRoot;
    // The show starts at positionHidden and ends here; there is no separate initial place.
    Engine::Vector2 positionShown;
    Engine::Vector2 positionHidden;
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;
    // List order is start order. An empty list leaves just the window slide before input is turned
    // on.
    std::vector<Engine::Ref<AnimationShowWithScale>> chainedShowAnimations;
    // Counted from the start of the window slide, not its end: with timeToShow 0.5 and a delay of
    // 0.3, the first item starts while the window is still moving.
    float delayBeforeChained = 0.0f;
    // The gap between the starts of two neighbouring items, so items that last longer than this
    // overlap.
    float delayInbetweenChained = 0.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasPopupRules, windowRoot, positionShown,
                                             positionHidden, timeToShow, timeToHide, chainedShowAnimations,
                                             delayBeforeChained, delayInbetweenChained);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupRules() = default;
    AnimationCanvasPopupRules(const AnimationCanvasPopupRules&) = default;
};

}  // namespace Vexo
