#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Vexo {

class ISoundSystem;

// Clicks for every button and toggle of a screen or popup. The lists come from the template;
// a template that leaves both empty gets every button and toggle below the component,
// inactive ones included (what the editor would have collected).
class ClickSoundEmmiter final : public Engine::TemplateComponent<ClickSoundEmmiter> {
public:
    static constexpr std::string_view Name = "ClickSoundEmmiter";

    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<Engine::Toggle>> toggles;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(ClickSoundEmmiter, buttons, toggles);
    }

    ClickSoundEmmiter() = default;
    ClickSoundEmmiter(const ClickSoundEmmiter& other)
        : TemplateComponent(other), buttons(other.buttons), toggles(other.toggles) {}

    // Collects every button and toggle below this component, inactive ones included.
    void ManualValidate();

protected:
    void Start() override;

private:
    void OnButtonClick();
    void OnToggleValueChanged(const Engine::Toggle& toggle, bool value);

    std::shared_ptr<ISoundSystem> soundSystem_;
};

}  // namespace Vexo
