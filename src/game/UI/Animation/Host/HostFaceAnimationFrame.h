#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/UI/Animation/Host/HostFace.h"

namespace Vexo {

// One frame of the host's face loop: its own face, with fallback faces filling the parts it
// lacks, shown for `length` seconds of real time.
class HostFaceAnimationFrame : public Engine::TemplateComponent<HostFaceAnimationFrame> {
public:
    static constexpr std::string_view Name = "HostFaceAnimationFrame";

    float length = 0.0f;
    std::vector<Engine::Ref<HostFace>> fallbackFaces;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(HostFaceAnimationFrame, length, fallbackFaces);
    }

    // The face on this object first (none counts as an empty entry), then the fallbacks.
    const std::vector<Engine::Ref<HostFace>>& Faces();

    // Shows the frame for length / speed (a speed of 0 or less counts as 1); a cancelled
    // token ends the wait early and quietly. The faces go off again in both cases.
    Task<void> Play(float speed, CancellationToken token);

    HostFaceAnimationFrame() = default;
    HostFaceAnimationFrame(const HostFaceAnimationFrame&) = default;

private:
    Uncopied<std::vector<Engine::Ref<HostFace>>> faces_;
    Uncopied<bool> facesBuilt_;
};

}  // namespace Vexo
