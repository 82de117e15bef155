#pragma once

#include <vector>

#include "game/UI/Animation/Canvases/AnimationCanvasPopupStartLevel.h"

namespace Vexo {

// The level-result popup: the level-start popup's windows (sliding linearly), then its stars
// popping in one after another.
class AnimationCanvasPopupEndLevel final
    : public Engine::TemplateComponent<AnimationCanvasPopupEndLevel, AnimationCanvasPopupStartLevel> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupEndLevel";

    std::vector<Engine::Ref<Engine::RectTransform>> stars;
    float timeToAnimateStar = 0.0f;
    float timeBetweenAnimatingStars = 0.0f;

    static auto TemplateFields() {
        using T = AnimationCanvasPopupEndLevel;
        return std::tuple_cat(
            AnimationCanvasPopupStartLevel::TemplateFields(),
            std::make_tuple(
                Engine::OptionalTemplateField("stars", &T::stars),
                Engine::OptionalTemplateField("timeToAnimateStar", &T::timeToAnimateStar),
                Engine::OptionalTemplateField("timeBetweenAnimatingStars", &T::timeBetweenAnimatingStars)));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupEndLevel() = default;
    AnimationCanvasPopupEndLevel(const AnimationCanvasPopupEndLevel&) = default;
};

}  // namespace Vexo
