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
        using T = AnimationCanvasPopupHostSpeech;
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            std::make_tuple(Engine::OptionalTemplateField("adviceRoot", &T::adviceRoot),
                            Engine::OptionalTemplateField("positionInitialAdvice", &T::positionInitialAdvice),
                            Engine::OptionalTemplateField("positionShownAdvice", &T::positionShownAdvice),
                            Engine::OptionalTemplateField("positionHiddenAdvice", &T::positionHiddenAdvice),
                            Engine::OptionalTemplateField("timeToShowAdvice", &T::timeToShowAdvice),
                            Engine::OptionalTemplateField("timeToHideAdvice", &T::timeToHideAdvice),
                            Engine::OptionalTemplateField("interactableGroup", &T::interactableGroup)));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupHostSpeech() = default;
    AnimationCanvasPopupHostSpeech(const AnimationCanvasPopupHostSpeech&) = default;
};

}  // namespace Vexo
