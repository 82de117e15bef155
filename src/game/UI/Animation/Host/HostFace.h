#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// One drawing of the host's face, made of optional parts. A frame shows a face with the
// parts that the faces before it lack.
class HostFace : public Engine::TemplateComponent<HostFace> {
public:
    static constexpr std::string_view Name = "HostFace";

    enum Parts : std::uint8_t {
        None = 0,
        BrowLeft = 1,
        BrowRight = 2,
        PupilLeft = 4,
        PupilRight = 8,
        EyeLeft = 16,
        EyeRight = 32,
        Mouth = 64,
    };

    Engine::Ref<Engine::SceneObject> browLeft;
    Engine::Ref<Engine::SceneObject> browRight;
    Engine::Ref<Engine::SceneObject> pupilLeft;
    Engine::Ref<Engine::SceneObject> pupilRight;
    Engine::Ref<Engine::SceneObject> eyeLeft;
    Engine::Ref<Engine::SceneObject> eyeRight;
    Engine::Ref<Engine::SceneObject> mouth;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(HostFace, browLeft, browRight, pupilLeft, pupilRight, eyeLeft,
                                             eyeRight, mouth);
    }

    // Each part flag with its object, in field order.
    std::vector<std::pair<Parts, Engine::SceneObject*>> PartsMap() const;
    // The parts whose object is present; worked out on first use and kept while not empty.
    std::uint8_t AvailableParts();
    // Shows the parts that none of `others` has and hides the others.
    void SetActiveAllExcept(const std::vector<HostFace*>& others);

    HostFace() = default;
    HostFace(const HostFace&) = default;

private:
    Uncopied<std::uint8_t> availableParts_;
};

}  // namespace Vexo
