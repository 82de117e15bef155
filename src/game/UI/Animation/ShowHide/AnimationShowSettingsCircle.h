/*
 * Keeps the timings of a staggered show on one timeline, with the circle's growth fixed at time 0.
 * The chained items build their own tweens through PlayAsTween, and this class places them.
 */
#pragma once

#include <vector>

#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"

namespace Vexo {

// The settings circle growing in, its buttons popping in one after another.
class AnimationShowSettingsCircle
    : public Engine::TemplateComponent<AnimationShowSettingsCircle, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowSettingsCircle";

    float timeToScale = 0.0f;
    // Order matters: the index of an entry sets its start time.
    std::vector<Engine::Ref<AnimationShowWithScale>> chainedAnimations;
    // Measured from the start of the circle's growth, so the two can overlap.
    float delayBeforeChained = 0.0f;
    float delayInbetweenChained = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowSettingsCircle, timeToScale, chainedAnimations,
                                          delayBeforeChained, delayInbetweenChained));
    }

    void Stop() override;

    AnimationShowSettingsCircle() = default;
    AnimationShowSettingsCircle(const AnimationShowSettingsCircle&) = default;

protected:
    Tween PlayTween() override;
};

}  // namespace Vexo
