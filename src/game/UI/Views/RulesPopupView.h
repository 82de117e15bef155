/*
 * Declares the rules popup in three roles: a template component, an implementation of the
 * IRulesPopupView interface, and a blocker registered with the map camera. Init hands the camera a
 * pointer to the popup itself, so Dispose has to run to take that pointer back.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IRulesPopupView.h"
#include "game/UI/Views/Slides.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"

namespace Vexo {

// The rules popup: its slides and the back button. While it is up, the world map's camera
// (when there is one) takes no input.
class RulesPopupView final : public Engine::TemplateComponent<RulesPopupView, View>,
                             public IRulesPopupView,
                             public MapCameraControl::IBlocker {
public:
    static constexpr std::string_view Name = IRulesPopupView::Name;

    Engine::Ref<Slides> slides;
    Engine::Ref<Engine::Button> backButton;
    // Optional in the template: when it isn't set, Init searches the loaded scenes for one, and
    // finding none is accepted.
    Engine::Ref<MapCameraControl> mapCameraControl;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(RulesPopupView, slides, backButton),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(RulesPopupView, mapCameraControl));
    }

    RulesPopupView() = default;
    RulesPopupView(const RulesPopupView&) = default;

    void Init() override;
    void Dispose() override;

    void ShowWithMode(SlidesShowMode mode) override;
    Task<void> BackAsync(CancellationToken token) override;
    Task<void> WaitForLastSlide(CancellationToken token) override;

    std::string ToString() const override { return "RulesPopupView"; }
};

}  // namespace Vexo
