/*
 * Keeps a pressed flag from the pointer events and turns it into a tint: Update picks the
 * disabled, pressed or normal colour anew on each run, so the setters need not touch the graphic.
 * Toggle's start-up and reference remapping are here too, both calling Selectable's version first.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace Vexo::Engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Drops a press in progress, which would otherwise show again if the control became
    // interactable before the pointer went up.
    if (!value) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::Update() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) return;
    if (!IsInteractable())
        graphic->SetTint(disabledColor_);
    else
        graphic->SetTint(pressed_ ? pressedColor_ : normalColor_);
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(normalColor_);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic_.Remap(map);
}

}  // namespace Vexo::Engine
