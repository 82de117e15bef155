/*
 * Holds the timings for a staggered hide: the circle's own shrink and its chained items are placed
 * separately on one timeline. PlayTween reads them as it builds the sequence, so later changes
 * wait for the next play.
 */
#pragma once

#include <vector>

#include "game/UI/Animation/Base/DeactivatorAnimation.h"
#include "game/UI/Animation/ShowHide/AnimationHideWithScale.h"

namespace Vexo {

// The settings circle shrinking out with its buttons, then switched off.
class AnimationHideSettingsCircle
    : public Engine::TemplateComponent<AnimationHideSettingsCircle, DeactivatorAnimation> {
public:
    static constexpr std::string_view Name = "AnimationHideSettingsCircle";

    // Counted from the start of the sequence, not from the end of the chained items.
    float delayBeforeScale = 0.0f;
    float timeToScale = 0.0f;
    std::vector<Engine::Ref<AnimationHideWithScale>> chainedAnimations;
    float delayBeforeChained = 0.0f;
    // Gap between the starts of neighbouring entries, so long hides can overlap.
    float delayInbetweenChained = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationHideSettingsCircle, delayBeforeScale, timeToScale,
                                          chainedAnimations, delayBeforeChained, delayInbetweenChained));
    }

    void Stop() override;

    AnimationHideSettingsCircle() = default;
    AnimationHideSettingsCircle(const AnimationHideSettingsCircle&) = default;

protected:
    Tween PlayTween() override;
};

}  // namespace Vexo
