/*
 * Declares the keyboard's slide between two anchored positions, together with the canvas group
 * that gates its input. Both directions use the same two positions, each with its own duration.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The on-screen keyboard sliding up and down; it takes no input while it slides.
class AnimationCanvasPopupKeyboard final
    : public Engine::TemplateComponent<AnimationCanvasPopupKeyboard, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupKeyboard";

    Engine::Ref<Engine::RectTransform> root;
    Engine::Vector2 positionShown;
    Engine::Vector2 positionHidden;
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;
    // Locked and unlocked as a whole, so the keys need no handling one by one.
    Engine::Ref<Engine::CanvasGroup> interactableGroup;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasPopupKeyboard, root, positionShown,
                                             positionHidden, timeToShow, timeToHide, interactableGroup);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    // The default constructor has to be named because the declared copy constructor suppresses the
    // implicit one.
    AnimationCanvasPopupKeyboard() = default;
    AnimationCanvasPopupKeyboard(const AnimationCanvasPopupKeyboard&) = default;
};

}  // namespace Vexo
