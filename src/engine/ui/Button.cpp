/*
 * A click while interactable is marked used and raises OnClick; Press checks again for direct
 * callers.
 */
#include "engine/ui/Button.h"

namespace Vexo::Engine {

void Button::OnPointerClick(PointerEventData& event) {
    if (!IsInteractable()) return;
    event.used = true;
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    OnClick.Raise();
}

}  // namespace Vexo::Engine
