/*
 * Adds two buttons and their timing to the host popup base, which supplies the host and bubble.
 * The watch button has separate places to enter from and leave to, while cancel uses one hidden
 * place for both. Both buttons share the same wave timing.
 */
#pragma once

#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

namespace Vexo {

// The bonus-for-ads popup: host and bubble together, then the watch button, then cancel.
// A hide during the show first completes the show.
class AnimationCanvasPopupBonusForAds final
    : public Engine::TemplateComponent<AnimationCanvasPopupBonusForAds, HostCanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupBonusForAds";

    // One wave's duration, used for both buttons and in both directions.
    float timeToAnimateButtons = 0.0f;
    float timeBetweenAnimatingButtonGroups = 0.0f;
    Engine::Ref<Engine::RectTransform> watchAdsRoot;
    Engine::Vector2 positionShownWatchAds;
    // Where the watch button is put before each show; the hide sends it to positionHiddenWatchAds
    // instead.
    Engine::Vector2 positionInitialWatchAds;
    Engine::Vector2 positionHiddenWatchAds;
    Engine::Ref<Engine::RectTransform> cancelRoot;
    Engine::Vector2 positionShownCancel;
    Engine::Vector2 positionHiddenCancel;

    static auto TemplateFields() {
        // This function hides the base's one of the same name, so the base's fields have to be
        // joined in by hand.
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(
                AnimationCanvasPopupBonusForAds, timeToAnimateButtons, timeBetweenAnimatingButtonGroups,
                watchAdsRoot, positionShownWatchAds, positionInitialWatchAds, positionHiddenWatchAds,
                cancelRoot, positionShownCancel, positionHiddenCancel));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupBonusForAds() = default;
    AnimationCanvasPopupBonusForAds(const AnimationCanvasPopupBonusForAds&) = default;
};

}  // namespace Vexo
