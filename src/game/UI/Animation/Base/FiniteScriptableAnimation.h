#pragma once

#include "engine/tween/Tween.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// An animation that ends, and that can stand in a timeline as a tween: converting it to a
// tween starts it.
class FiniteScriptableAnimation : public ScriptableAnimation {
public:
    // Raised when the animation's tween completes.
    Uncopied<Engine::Event<>> OnComplete;

    // Starts the animation and drops its tween.
    void Play() override;
    // Starts the animation: its tween raises OnPlay when it starts and OnComplete when it
    // ends (replacing any start or completion callback of that tween).
    Tween PlayAsTween();
    operator Tween() { return PlayAsTween(); }  // NOLINT: converting starts the animation

protected:
    FiniteScriptableAnimation() = default;
    FiniteScriptableAnimation(const FiniteScriptableAnimation&) = default;

    virtual Tween PlayTween() = 0;
};

}  // namespace Vexo
