#pragma once

#include <optional>
#include <vector>

#include "game/UI/Animation/Base/ScriptableAnimation.h"
#include "game/UI/Animation/Host/HostFaceAnimationFrame.h"

namespace Vexo {

// The host's face loop: the frames below this component, in hierarchy order, over and over
// at speed 1.25 until stopped.
class AnimationHostFaces : public Engine::TemplateComponent<AnimationHostFaces, ScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationHostFaces";
    static constexpr float Speed = 1.25f;

    // Starts a loop without waiting for it.
    void Play() override;
    // Cancels and releases the running loop's source; without one it does nothing.
    void Stop() override;

    AnimationHostFaces() = default;
    AnimationHostFaces(const AnimationHostFaces&) = default;

private:
    static Task<void> RunLoop(Engine::Ref<AnimationHostFaces> self);

    Uncopied<std::vector<Engine::Ref<HostFaceAnimationFrame>>> frames_;
    Uncopied<bool> framesCollected_;
    Uncopied<std::optional<CancellationSource>> source_;
};

}  // namespace Vexo
