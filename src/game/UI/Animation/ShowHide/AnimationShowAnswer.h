/*
 * Slides a rectangle between two fixed anchored positions. PlayTween reads both when it builds the
 * slide, and Stop finishes it through the animation id.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// The question's answer sliding in from its hidden place.
class AnimationShowAnswer : public Engine::TemplateComponent<AnimationShowAnswer, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowAnswer";

    // Set directly on the rectangle before the tween is made, whatever its position was.
    Engine::Vector2 anchorPosHidden;
    Engine::Vector2 anchorPosShown;
    // Duration of the move; the jump to the start takes none of it.
    float timeToShow = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowAnswer, anchorPosHidden, anchorPosShown, timeToShow));
    }

    void Stop() override;

    AnimationShowAnswer() = default;
    AnimationShowAnswer(const AnimationShowAnswer&) = default;

protected:
    Tween PlayTween() override;

private:
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
};

}  // namespace Vexo
