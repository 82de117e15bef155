/*
 * Each setter stores the new state before ShowState enables or disables the graphic to match; a
 * click goes through SetIsOn, so it also notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowState();
    // Raised last, so a listener that reads IsOn already gets the new value.
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (!IsInteractable()) return;
    event.used = true;
    SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace Vexo::Engine
