#pragma once

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/Framework/View.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

class CanvasAnimation;

// The settings overlay: a gear that opens a panel with the music and sound switches and the
// buttons that depend on the screen (help, review, preferences, home, back).
class SettingsModuleView final : public Engine::TemplateComponent<SettingsModuleView, View> {
public:
    static constexpr std::string_view Name = "SettingsModuleView";

    Engine::Ref<Engine::Toggle> sound;
    Engine::Ref<Engine::Toggle> music;
    Engine::Ref<Engine::Button> help;
    Engine::Ref<Engine::Button> review;
    Engine::Ref<Engine::Button> preferences;
    Engine::Ref<Engine::Button> home;
    Engine::Ref<Engine::Button> back;
    Engine::Ref<Engine::Toggle> openSettings;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(SettingsModuleView, sound, music, help, review, preferences, home, back,
                                    openSettings);
    }

    Engine::Toggle* Sound() const { return sound.Get(); }
    Engine::Toggle* Music() const { return music.Get(); }
    Engine::Button* Help() const { return help.Get(); }
    Engine::Button* Review() const { return review.Get(); }
    Engine::Button* Preferences() const { return preferences.Get(); }
    Engine::Button* Home() const { return home.Get(); }
    Engine::Button* Back() const { return back.Get(); }
    Engine::Toggle* OpenSettings() const { return openSettings.Get(); }
    // The show and hide of the overlay, on the view's own object; none when the template
    // carries none.
    CanvasAnimation* GetCanvasAnimation();

    SettingsModuleView() = default;
    SettingsModuleView(const SettingsModuleView&) = default;

private:
    Uncopied<Engine::Ref<CanvasAnimation>> canvasAnimation_;
};

}  // namespace Vexo
