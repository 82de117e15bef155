#pragma once

#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

namespace Vexo {

// The bonus-for-ads popup: host and bubble together, then the watch button, then cancel.
// A hide during the show first completes the show.
class AnimationCanvasPopupBonusForAds final
    : public Engine::TemplateComponent<AnimationCanvasPopupBonusForAds, HostCanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupBonusForAds";

    float timeToAnimateButtons = 0.0f;
    float timeBetweenAnimatingButtonGroups = 0.0f;
    Engine::Ref<Engine::RectTransform> watchAdsRoot;
    Engine::Vector2 positionShownWatchAds;
    Engine::Vector2 positionInitialWatchAds;
    Engine::Vector2 positionHiddenWatchAds;
    Engine::Ref<Engine::RectTransform> cancelRoot;
    Engine::Vector2 positionShownCancel;
    Engine::Vector2 positionHiddenCancel;

    static auto TemplateFields() {
        using T = AnimationCanvasPopupBonusForAds;
        return std::tuple_cat(
            HostCanvasAnimation::TemplateFields(),
            std::make_tuple(
                Engine::OptionalTemplateField("timeToAnimateButtons", &T::timeToAnimateButtons),
                Engine::OptionalTemplateField("timeBetweenAnimatingButtonGroups",
                                              &T::timeBetweenAnimatingButtonGroups),
                Engine::OptionalTemplateField("watchAdsRoot", &T::watchAdsRoot),
                Engine::OptionalTemplateField("positionShownWatchAds", &T::positionShownWatchAds),
                Engine::OptionalTemplateField("positionInitialWatchAds", &T::positionInitialWatchAds),
                Engine::OptionalTemplateField("positionHiddenWatchAds", &T::positionHiddenWatchAds),
                Engine::OptionalTemplateField("cancelRoot", &T::cancelRoot),
                Engine::OptionalTemplateField("positionShownCancel", &T::positionShownCancel),
                Engine::OptionalTemplateField("positionHiddenCancel", &T::positionHiddenCancel)));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupBonusForAds() = default;
    AnimationCanvasPopupBonusForAds(const AnimationCanvasPopupBonusForAds&) = default;
};

}  // namespace Vexo
