#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Math.h"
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

    // Where the gear, with the panel under it, stands on a screen: the point of the overlay's
    // content it hangs from (0 to 1 on each axis), and where the column's top-right corner sits
    // from there when shown and once slid out.
    struct GearPlace {
        Engine::Vector2 anchor{1.0f, 1.0f};
        Engine::Vector2 positionShown;
        Engine::Vector2 positionHidden;
    };
    enum class GearSpot { Side, Header };

    Engine::Ref<Engine::Toggle> sound;
    Engine::Ref<Engine::Toggle> music;
    Engine::Ref<Engine::Button> help;
    Engine::Ref<Engine::Button> review;
    Engine::Ref<Engine::Button> preferences;
    Engine::Ref<Engine::Button> home;
    Engine::Ref<Engine::Button> back;
    Engine::Ref<Engine::Toggle> openSettings;
    // The side of the screen, below its top bar, where most screens leave room; and the top
    // bar itself, for screens whose content fills the width just under their own bar.
    GearPlace sidePlace;
    GearPlace headerPlace;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(SettingsModuleView, sound, music, help, review,
                                                   preferences, home, back, openSettings),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(SettingsModuleView, sidePlace, headerPlace));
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
    // Moves the gear to `spot`: at once to its shown place while the overlay is `shown`, else
    // to the place it slides in from; the show and hide slide from and to that spot after.
    // The spot it already stands on is left alone, mid-slide or not.
    void PlaceGear(GearSpot spot, bool shown);

    SettingsModuleView() = default;
    SettingsModuleView(const SettingsModuleView&) = default;

private:
    Uncopied<Engine::Ref<CanvasAnimation>> canvasAnimation_;
    // Starts as Side, where the template lays the gear out.
    Uncopied<GearSpot> spot_;
};

}  // namespace Vexo

namespace Vexo::Engine {

// {"anchor": [x, y], "positionShown": [x, y], "positionHidden": [x, y]}
template <>
struct TemplateValue<SettingsModuleView::GearPlace> {
    static SettingsModuleView::GearPlace Read(const TemplateJson& json, const TemplateReadContext& context,
                                              std::string_view field);
};

}  // namespace Vexo::Engine
