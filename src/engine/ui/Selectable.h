#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Vexo::Engine {

// Something the player presses. It reacts only while interactable itself and allowed by every
// canvas group above it; its target graphic is tinted for the pressed and disabled looks.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, active and enabled, and allowed by the canvas groups.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    Color NormalColor() const { return normalColor_; }
    void SetNormalColor(Color c) { normalColor_ = c; }
    Color PressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c) { disabledColor_ = c; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { targetGraphic_.Remap(map); }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    Color normalColor_ = Color::White();
    Color pressedColor_ = Color::FromBytes(200, 200, 200);
    Color disabledColor_ = Color::FromBytes(200, 200, 200, 128);
};

}  // namespace Vexo::Engine
