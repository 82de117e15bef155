/*
 * Declares a component that ties a knob's position to a toggle: templates fill in the references,
 * Start subscribes, and MoveTo slides the knob on each change.
 */
#pragma once

#include <tuple>

#include "engine/scene/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// Moves a toggle's knob between two anchors as the toggle is switched.
class AnimationToggle final : public Engine::TemplateComponent<AnimationToggle> {
public:
    static constexpr std::string_view Name = "AnimationToggle";
    // Length of one slide in seconds, the same in both directions.
    static constexpr double MoveSeconds = 0.3;

    // The toggle on this object when left empty.
    Engine::Ref<Engine::Toggle> toggle;
    // The knob that is moved; while it is empty, switching the toggle moves nothing.
    Engine::Ref<Engine::Transform> target;
    // Where the knob rests while the toggle is off. Only its position is used.
    Engine::Ref<Engine::Transform> onDisabled;
    Engine::Ref<Engine::Transform> onEnabled;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationToggle, toggle, target, onDisabled, onEnabled);
    }

    AnimationToggle() = default;
    // A copy takes over the references but not the subscription, so a clone subscribes for itself
    // in its own Start.
    AnimationToggle(const AnimationToggle&) = default;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // May return null, which callers have to check.
    Engine::Transform* Anchor(bool on) const { return on ? onEnabled.Get() : onDisabled.Get(); }
    void MoveTo(bool on);

    // The toggle and the subscription id belong together: the id is only meaningful on the toggle
    // that issued it.
    Uncopied<Engine::Ref<Engine::Toggle>> subscribed_;
    Uncopied<std::uint64_t> subscription_;
};

}  // namespace Vexo
