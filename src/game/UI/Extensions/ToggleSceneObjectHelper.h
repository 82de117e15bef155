#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

class DeactivatorAnimation;

// Switches objects with a toggle: on shows `toActivate` and hides `toDeactivate`, off the
// other way round. An object that carries a deactivator animation plays it to go off, except
// on the first application at start, which switches everything directly.
class ToggleSceneObjectHelper final : public Engine::TemplateComponent<ToggleSceneObjectHelper> {
public:
    static constexpr std::string_view Name = "ToggleSceneObjectHelper";

    // The toggle on this object when left empty.
    Engine::Ref<Engine::Toggle> toggle;
    std::vector<Engine::Ref<Engine::SceneObject>> toActivate;
    std::vector<Engine::Ref<Engine::SceneObject>> toDeactivate;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(ToggleSceneObjectHelper, toggle, toActivate, toDeactivate);
    }

    void Apply(bool value);

    ToggleSceneObjectHelper() = default;
    ToggleSceneObjectHelper(const ToggleSceneObjectHelper&) = default;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The deactivator an object carries, or none: recorded at start, after the first Apply.
    DeactivatorAnimation* DeactivatorOf(Engine::SceneObject& object) const;
    void SetOff(Engine::SceneObject& object) const;

    Uncopied<std::map<const Engine::SceneObject*, Engine::Ref<DeactivatorAnimation>>> deactivators_;
    Uncopied<Engine::Ref<Engine::Toggle>> subscribed_;
    Uncopied<std::uint64_t> subscription_;
};

}  // namespace Vexo
