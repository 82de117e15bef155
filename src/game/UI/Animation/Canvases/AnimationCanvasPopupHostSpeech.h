#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

namespace Vexo {

// The host's speech bubble with its advice panel: host, bubble and panel come in one after
// another; the popup takes input from the start of its show until its hide starts.
class AnimationCanvasPopupHostSpeech final
    : public Engine::TemplateComponent<AnimationCanvasPopupHostSpeech, HostCanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupHostSpeech";

    Engine::Ref<Engine::RectTransform> adviceRoot;
    Engine::Vector2 positionInitialAdvice;
    Engine::Vector2 positionShownAdvice;
    Engine::Vector2 positionHiddenAdvice;
    float timeToShowAdvice = 0.0f;
    float timeToHideAdvice = 0.0f;
    Engine::Ref<Engine::CanvasGroup> interactableGroup;

    static auto TemplateFields() {
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasPopupHostSpeech, adviceRoot, positionInitialAdvice,
                                          positionShownAdvice, positionHiddenAdvice, timeToShowAdvice,
                                          timeToHideAdvice, interactableGroup));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupHostSpeech() = default;
    AnimationCanvasPopupHostSpeech(const AnimationCanvasPopupHostSpeech&) = default;
};

}  // namespace Vexo
