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
    std::vector<Engine::Ref<AnimationShowWithScale>> chainedAnimations;
    float delayBeforeChained = 0.0f;
    float delayInbetweenChained = 0.0f;

    static auto TemplateFields() {
        using T = AnimationShowSettingsCircle;
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            std::make_tuple(
                Engine::OptionalTemplateField("timeToScale", &T::timeToScale),
                Engine::OptionalTemplateField("chainedAnimations", &T::chainedAnimations),
                Engine::OptionalTemplateField("delayBeforeChained", &T::delayBeforeChained),
                Engine::OptionalTemplateField("delayInbetweenChained", &T::delayInbetweenChained)));
    }

    void Stop() override;

    AnimationShowSettingsCircle() = default;
    AnimationShowSettingsCircle(const AnimationShowSettingsCircle&) = default;

protected:
    Tween PlayTween() override;
};

}  // namespace Vexo
