#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Vexo::Engine {

// An on/off switch: a tap flips IsOn and raises OnValueChanged; its graphic (a check mark)
// shows only while on.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
public:
    static constexpr std::string_view Name = "Toggle";

    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& event) override;

    Toggle() = default;
    Toggle(const Toggle& other) : ComponentOf(other), isOn_(other.isOn_), graphic_(other.graphic_) {}

protected:
    void Awake() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowState();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace Vexo::Engine
