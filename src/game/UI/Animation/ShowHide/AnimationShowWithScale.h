#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// An element growing from nothing with a little overshoot; it takes no input until it is
// fully shown.
class AnimationShowWithScale
    : public Engine::TemplateComponent<AnimationShowWithScale, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowWithScale";

    float timeToScale = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowWithScale, timeToScale));
    }

    void Stop() override;

    AnimationShowWithScale() = default;
    AnimationShowWithScale(const AnimationShowWithScale&) = default;

protected:
    void Awake() override;
    Tween PlayTween() override;
    // The show itself, for subclasses to add to.
    Sequence ScaleSequence();

private:
    Uncopied<Engine::Ref<Engine::CanvasGroup>> group_;
};

}  // namespace Vexo
