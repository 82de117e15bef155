#pragma once

#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// An object turning on itself for ever, one turn every `turnSeconds`, clockwise.
class AnimationSpin : public Engine::TemplateComponent<AnimationSpin, ScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationSpin";

    float turnSeconds = 1.5f;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationSpin, turnSeconds));
    }

    void Play() override;
    void Stop() override;

    AnimationSpin() = default;
    AnimationSpin(const AnimationSpin&) = default;
};

}  // namespace Vexo
