#pragma once

#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

namespace Vexo {

// The not-enough-questions popup: host and bubble together, then its buttons in two waves.
// A hide during the show first completes the show.
class AnimationCanvasPopupNotEnoughQuestions final
    : public Engine::TemplateComponent<AnimationCanvasPopupNotEnoughQuestions, HostCanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupNotEnoughQuestions";

    float timeToAnimateButtons = 0.0f;
    float timeBetweenAnimatingButtonGroups = 0.0f;
    Engine::Ref<Engine::RectTransform> getQuestionsRoot;
    Engine::Vector2 positionShownGetQuestions;
    Engine::Vector2 positionInitialGetQuestions;
    Engine::Vector2 positionHiddenGetQuestions;
    Engine::Ref<Engine::RectTransform> watchAdsRoot;
    Engine::Vector2 positionShownWatchAds;
    Engine::Vector2 positionInitialWatchAds;
    Engine::Vector2 positionHiddenWatchAds;
    Engine::Ref<Engine::RectTransform> timerRoot;
    Engine::Ref<Engine::RectTransform> continueRoot;
    Engine::Vector2 positionShownTimerAndContinue;
    Engine::Vector2 positionHiddenTimerAndContinue;
    Engine::Ref<Engine::RectTransform> cancelRoot;
    Engine::Vector2 positionShownCancel;
    Engine::Vector2 positionHiddenCancel;

    static auto TemplateFields() {
        using T = AnimationCanvasPopupNotEnoughQuestions;
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            std::make_tuple(
                Engine::OptionalTemplateField("timeToAnimateButtons", &T::timeToAnimateButtons),
                Engine::OptionalTemplateField("timeBetweenAnimatingButtonGroups",
                                              &T::timeBetweenAnimatingButtonGroups),
                Engine::OptionalTemplateField("getQuestionsRoot", &T::getQuestionsRoot),
                Engine::OptionalTemplateField("positionShownGetQuestions", &T::positionShownGetQuestions),
                Engine::OptionalTemplateField("positionInitialGetQuestions", &T::positionInitialGetQuestions),
                Engine::OptionalTemplateField("positionHiddenGetQuestions", &T::positionHiddenGetQuestions),
                Engine::OptionalTemplateField("watchAdsRoot", &T::watchAdsRoot),
                Engine::OptionalTemplateField("positionShownWatchAds", &T::positionShownWatchAds),
                Engine::OptionalTemplateField("positionInitialWatchAds", &T::positionInitialWatchAds),
                Engine::OptionalTemplateField("positionHiddenWatchAds", &T::positionHiddenWatchAds),
                Engine::OptionalTemplateField("timerRoot", &T::timerRoot),
                Engine::OptionalTemplateField("continueRoot", &T::continueRoot),
                Engine::OptionalTemplateField("positionShownTimerAndContinue",
                                              &T::positionShownTimerAndContinue),
                Engine::OptionalTemplateField("positionHiddenTimerAndContinue",
                                              &T::positionHiddenTimerAndContinue),
                Engine::OptionalTemplateField("cancelRoot", &T::cancelRoot),
                Engine::OptionalTemplateField("positionShownCancel", &T::positionShownCancel),
                Engine::OptionalTemplateField("positionHiddenCancel", &T::positionHiddenCancel)));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupNotEnoughQuestions() = default;
    AnimationCanvasPopupNotEnoughQuestions(const AnimationCanvasPopupNotEnoughQuestions&) = default;
};

}  // namespace Vexo
