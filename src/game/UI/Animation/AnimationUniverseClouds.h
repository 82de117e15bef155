#pragma once

#include "engine/scene/RectTransform.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// A cloud of the universe screen swinging for ever around where it stands, starting on a
// random side.
class AnimationUniverseClouds
    : public Engine::TemplateComponent<AnimationUniverseClouds, ScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationUniverseClouds";

    float xRange = 0.0f;
    float time = 1.0f;  // one pass, seconds

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationUniverseClouds, xRange, time));
    }

    void Play() override;
    // The cloud stays where it is.
    void Stop() override;

    AnimationUniverseClouds() = default;
    AnimationUniverseClouds(const AnimationUniverseClouds&) = default;

private:
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
};

}  // namespace Vexo
