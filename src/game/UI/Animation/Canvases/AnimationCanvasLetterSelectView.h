/*
 * Declares the component that places mainWindow at positionShown on show and takes timeToHide to
 * move it to positionHidden on hide.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The step-2 letter choice: shown at once, slid away when hidden.
class AnimationCanvasLetterSelectView final
    : public Engine::TemplateComponent<AnimationCanvasLetterSelectView, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasLetterSelectView";

    Engine::Ref<Engine::RectTransform> mainWindow;
    // There is no matching show time, because the show is a jump.
    float timeToHide = 0.0f;
    Engine::Vector2 positionShown;
    Engine::Vector2 positionHidden;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasLetterSelectView, mainWindow, timeToHide,
                                             positionShown, positionHidden);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    // Declaring the copy constructor removes the implicit default one, so it is asked for here.
    AnimationCanvasLetterSelectView() = default;
    AnimationCanvasLetterSelectView(const AnimationCanvasLetterSelectView&) = default;
};

}  // namespace Vexo
