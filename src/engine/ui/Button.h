#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Vexo::Engine {

// Raises OnClick when tapped while interactable.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    static constexpr std::string_view Name = "Button";

    Event<> OnClick;

    void OnPointerClick(PointerEventData& event) override;
    // What a tap does, for code that presses the button itself.
    void Press();

    Button() = default;
    Button(const Button& other) : ComponentOf(other) {}  // listeners stay with the original
};

}  // namespace Vexo::Engine
