/*
 * Start hooks a listener to each listed button and toggle, and both kinds of listener end in the
 * sound system's PlayClick.
 */
#include "game/Framework/Sound/ClickSoundEmmiter.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"

namespace Vexo {

// Clearing first keeps a repeated call from listing a control twice. Start hooks the lists as it
// finds them, so a later call adds no listeners.
void ClickSoundEmmiter::ManualValidate() {
    buttons.clear();
    toggles.clear();
    for (auto* button : Owner().GetComponentsInChildren<Engine::Button>(true)) buttons.emplace_back(button);
    for (auto* toggle : Owner().GetComponentsInChildren<Engine::Toggle>(true)) toggles.emplace_back(toggle);
}

void ClickSoundEmmiter::Start() {
    // Collects only when both lists are empty: a template that names just buttons gets no toggle
    // sounds.
    if (buttons.empty() && toggles.empty()) ManualValidate();
    soundSystem_ = Services::GetService<ISoundSystem>();
    // The listeners live as long as the buttons: a screen is destroyed whole.
    for (auto& button : buttons) {
        if (button) button->OnClick += [this] { OnButtonClick(); };
    }
    for (auto& toggle : toggles) {
        if (!toggle) continue;
        // The listener holds its own Ref, since the loop variable is gone when it runs.
        Engine::Ref<Engine::Toggle> ref = toggle;
        toggle->OnValueChanged += [this, ref](bool value) {
            if (ref) OnToggleValueChanged(*ref, value);
        };
    }
}

void ClickSoundEmmiter::OnButtonClick() {
    soundSystem_->PlayClick();
}

void ClickSoundEmmiter::OnToggleValueChanged(const Engine::Toggle& toggle, bool value) {
    Debug::Log(
        fmt::format("TOGGLE CLICK: [{0}] => isOn? {1}", toggle.Owner().Name(), Engine::BoolText(value)));
    soundSystem_->PlayClick();
}

}  // namespace Vexo
