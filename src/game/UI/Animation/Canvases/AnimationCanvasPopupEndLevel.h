/*
 * Extends the level-start popup with a list of stars and their timing. The windows, their
 * positions and their durations come from the base, whose show and hide builders this class calls
 * with its own name and a linear ease.
 */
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
    // The gap from the end of one star's pop to the start of the next.
    float timeBetweenAnimatingStars = 0.0f;

    static auto TemplateFields() {
        // Without the base's tuple the inherited window fields would drop out of this component's
        // template fields.
        return std::tuple_cat(AnimationCanvasPopupStartLevel::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasPopupEndLevel, stars,
                                                            timeToAnimateStar, timeBetweenAnimatingStars));
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupEndLevel() = default;
    AnimationCanvasPopupEndLevel(const AnimationCanvasPopupEndLevel&) = default;
};

}  // namespace Vexo
