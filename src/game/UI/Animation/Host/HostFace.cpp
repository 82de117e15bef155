/*
 * Works out which parts a face has as a bit mask, and uses the masks of other faces to decide
 * which of its own parts to show.
 */
#include "game/UI/Animation/Host/HostFace.h"

namespace Vexo {

std::vector<std::pair<HostFace::Parts, Engine::SceneObject*>> HostFace::PartsMap() const {
    return {{BrowLeft, browLeft.Get()},   {BrowRight, browRight.Get()},
            {PupilLeft, pupilLeft.Get()}, {PupilRight, pupilRight.Get()},
            {EyeLeft, eyeLeft.Get()},     {EyeRight, eyeRight.Get()},
            {Mouth, mouth.Get()}};
}

std::uint8_t HostFace::AvailableParts() {
    // None also stands for "not worked out yet", so a face without parts goes through the map
    // again on each call.
    if (*availableParts_ != None) return *availableParts_;
    std::uint8_t parts = None;
    for (const auto& [flag, object] : PartsMap()) {
        if (object != nullptr) parts |= flag;
    }
    *availableParts_ = parts;
    return parts;
}

void HostFace::SetActiveAllExcept(const std::vector<HostFace*>& others) {
    std::uint8_t taken = None;
    for (HostFace* other : others) {
        // If the others have BrowLeft (1) and Mouth (64), the mask is 65: this face's mouth is
        // hidden, while its EyeLeft (16) shares no bit and is shown.
        if (other != nullptr) taken |= other->AvailableParts();
    }
    for (const auto& [flag, object] : PartsMap()) {
        // Parts are switched on as well as off, so the result does not depend on an earlier call;
        // with no others, each present part is shown.
        if (object != nullptr) object->SetActive((taken & flag) == 0);
    }
}

}  // namespace Vexo
