/*
 * Declares the data and hooks of a popup animation layered on HostCanvasAnimation. The host and
 * bubble settings come from that base, and this class adds the button groups, each with a root and
 * the places it can take. Its template list is the base's list followed by its own.
 */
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
    // The get-questions and watch-ads groups have an initial place besides the hidden one; the
    // timer, continue and cancel groups have just a shown and a hidden place.
    Engine::Vector2 positionInitialGetQuestions;
    Engine::Vector2 positionHiddenGetQuestions;
    Engine::Ref<Engine::RectTransform> watchAdsRoot;
    Engine::Vector2 positionShownWatchAds;
    Engine::Vector2 positionInitialWatchAds;
    Engine::Vector2 positionHiddenWatchAds;
    Engine::Ref<Engine::RectTransform> timerRoot;
    Engine::Ref<Engine::RectTransform> continueRoot;
    // One pair of places serves both timerRoot and continueRoot, so a change to it concerns both
    // elements.
    Engine::Vector2 positionShownTimerAndContinue;
    Engine::Vector2 positionHiddenTimerAndContinue;
    Engine::Ref<Engine::RectTransform> cancelRoot;
    Engine::Vector2 positionShownCancel;
    Engine::Vector2 positionHiddenCancel;

    static auto TemplateFields() {
        // This static function hides the base's function of the same name, so the base's list has
        // to be joined in here; without it hostRoot and the other host fields would be absent from
        // the result. A new template field needs both a member above and an entry below.
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(
                AnimationCanvasPopupNotEnoughQuestions, timeToAnimateButtons,
                timeBetweenAnimatingButtonGroups, getQuestionsRoot, positionShownGetQuestions,
                positionInitialGetQuestions, positionHiddenGetQuestions, watchAdsRoot, positionShownWatchAds,
                positionInitialWatchAds, positionHiddenWatchAds, timerRoot, continueRoot,
                positionShownTimerAndContinue, positionHiddenTimerAndContinue, cancelRoot,
                positionShownCancel, positionHiddenCancel));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupNotEnoughQuestions() = default;
    AnimationCanvasPopupNotEnoughQuestions(const AnimationCanvasPopupNotEnoughQuestions&) = default;
};

}  // namespace Vexo
