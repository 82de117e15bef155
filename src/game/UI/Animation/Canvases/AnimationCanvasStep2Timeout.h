/*
 * Declares the data and hooks of a time-out offer layered on HostCanvasAnimation, which supplies
 * the host and bubble settings. Three button elements are added, each with its own places, and the
 * template list joins the base's fields with these.
 */
#pragma once

#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

namespace Vexo {

// The step-2 time-out offer: host and bubble together, then the watch button, then continue
// and cancel. A hide during the show first completes the show.
class AnimationCanvasStep2Timeout final
    : public Engine::TemplateComponent<AnimationCanvasStep2Timeout, HostCanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasStep2Timeout";

    float timeToAnimateButtons = 0.0f;
    float timeBetweenAnimatingButtonGroups = 0.0f;
    Engine::Ref<Engine::RectTransform> watchAdsRoot;
    Engine::Vector2 positionShownWatchAds;
    // Only the watch button has an initial place besides its hidden one; continue and cancel have
    // a shown and a hidden place.
    Engine::Vector2 positionInitialWatchAds;
    Engine::Vector2 positionHiddenWatchAds;
    Engine::Ref<Engine::RectTransform> continueRoot;
    Engine::Vector2 positionShownContinue;
    Engine::Vector2 positionHiddenContinue;
    Engine::Ref<Engine::RectTransform> cancelRoot;
    Engine::Vector2 positionShownCancel;
    Engine::Vector2 positionHiddenCancel;

    static auto TemplateFields() {
        // The base's list must be joined in by name, because this function hides the inherited
        // one. A field declared above but left out of the list below is not part of the template.
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(
                AnimationCanvasStep2Timeout, timeToAnimateButtons, timeBetweenAnimatingButtonGroups,
                watchAdsRoot, positionShownWatchAds, positionInitialWatchAds, positionHiddenWatchAds,
                continueRoot, positionShownContinue, positionHiddenContinue, cancelRoot, positionShownCancel,
                positionHiddenCancel));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasStep2Timeout() = default;
    AnimationCanvasStep2Timeout(const AnimationCanvasStep2Timeout&) = default;
};

}  // namespace Vexo
