#pragma once

#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// The chest marker's bump: a little larger and back, added to whatever else scales it.
class AnimationChestEnhance
    : public Engine::TemplateComponent<AnimationChestEnhance, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationChestEnhance";

    // Leaves the scale where the bump has brought it.
    void Stop() override;

    AnimationChestEnhance() = default;
    AnimationChestEnhance(const AnimationChestEnhance&) = default;

protected:
    Tween PlayTween() override;
};

}  // namespace Vexo
