/*
 * Declares a card animation driven wholly by template data: one element, three places and two
 * durations. The enable hook uses the initial and shown places, the disable hook the hidden one.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The question card sliding in from its initial place and out to its hidden one.
class AnimationCanvasPopupQuestion final
    : public Engine::TemplateComponent<AnimationCanvasPopupQuestion, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupQuestion";

    // Both hooks require this element, except when the hide is skipped.
    Engine::Ref<Engine::RectTransform> root;
    // Kept apart from positionHidden, so the card can enter from one side and leave by another.
    Engine::Vector2 positionInitial;
    Engine::Vector2 positionShown;
    Engine::Vector2 positionHidden;
    // Both durations are in seconds.
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasPopupQuestion, root, positionInitial,
                                             positionShown, positionHidden, timeToShow, timeToHide);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupQuestion() = default;
    AnimationCanvasPopupQuestion(const AnimationCanvasPopupQuestion&) = default;
};

}  // namespace Vexo
