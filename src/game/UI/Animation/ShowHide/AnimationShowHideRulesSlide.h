#pragma once

#include <cstdint>

#include "engine/scene/RectTransform.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// A slide of the rules slideshow leaving or arriving sideways. Its tween carries no id, so
// Stop does not reach it.
class AnimationShowHideRulesSlide
    : public Engine::TemplateComponent<AnimationShowHideRulesSlide, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowHideRulesSlide";

    enum class Direction : std::uint8_t { None = 0, ToRight = 1, ToLeft = 2, FromRight = 3, FromLeft = 4 };

    float timeToSlide = 0.0f;
    float xOffset = 0.0f;
    Direction CurrentDirection = Direction::None;

    static auto TemplateFields() {
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowHideRulesSlide, timeToSlide, xOffset));
    }

    void Stop() override;

    AnimationShowHideRulesSlide() = default;
    AnimationShowHideRulesSlide(const AnimationShowHideRulesSlide&) = default;

protected:
    Tween PlayTween() override;

private:
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
};

}  // namespace Vexo
