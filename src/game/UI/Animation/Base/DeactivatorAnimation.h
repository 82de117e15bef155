#pragma once

#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// A finite animation that switches its own object off whenever it completes (also when Stop
// forces the completion).
class DeactivatorAnimation : public FiniteScriptableAnimation {
protected:
    DeactivatorAnimation() = default;
    DeactivatorAnimation(const DeactivatorAnimation&) = default;

    void Awake() override;
};

}  // namespace Vexo
