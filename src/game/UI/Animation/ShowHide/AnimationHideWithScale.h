/*
 * Provides a shrinking hide that can also be chained into a larger sequence, as
 * AnimationHideSettingsCircle does through PlayAsTween.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// An element shrinking to nothing; it takes no input from the start.
class AnimationHideWithScale
    : public Engine::TemplateComponent<AnimationHideWithScale, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationHideWithScale";

    // Length of the shrink; the lock ahead of it adds nothing.
    float timeToScale = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationHideWithScale, timeToScale));
    }

    void Stop() override;

    AnimationHideWithScale() = default;
    AnimationHideWithScale(const AnimationHideWithScale&) = default;

protected:
    Tween PlayTween() override;

private:
    // Locked by the sequence's first callback; this class does not unlock it when the shrink ends.
    Uncopied<Engine::Ref<Engine::CanvasGroup>> group_;
};

}  // namespace Vexo
