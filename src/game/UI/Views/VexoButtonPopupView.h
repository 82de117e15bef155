/*
 * Declares a popup with two clickable areas, where showing, hiding and each click are separate
 * tasks that the caller combines and cancels through tokens.
 */
#pragma once

#include <optional>
#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IVexoButtonPopupView.h"
#include "game/UI/Animation/Base/Uncopied.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideVexoButton.h"

namespace Vexo {

// The finishing-move offer between rounds: the button that slides in over a full-screen
// button behind it.
class VexoButtonPopupView final : public Engine::TemplateComponent<VexoButtonPopupView, View>,
                                  public IVexoButtonPopupView {
public:
    static constexpr std::string_view Name = IVexoButtonPopupView::Name;

    Engine::Ref<Engine::Button> vexo;
    // Its object's Image, if there is one, is also the backdrop that Show() and Hide() recolour.
    Engine::Ref<Engine::Button> cancel;
    // Optional in the template; when unset, showing and hiding take no time.
    Engine::Ref<AnimationShowHideVexoButton> vexoAnimation;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(VexoButtonPopupView, vexo, cancel),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(VexoButtonPopupView, vexoAnimation));
    }

    Task<void> OnVexo(CancellationToken token) override;
    Task<void> OnCancel(CancellationToken token) override;
    Task<void> Show(CancellationToken token) override;
    Task<void> Hide(CancellationToken token) override;

    VexoButtonPopupView() = default;
    VexoButtonPopupView(const VexoButtonPopupView&) = default;

private:
    // Null when the cancel button is unset or its object carries no Image, so callers test it.
    Engine::Image* Backdrop() const;
    Task<void> Play(ShowHideAnimation::ShowOrHide action, CancellationToken token);

    // Empty until a Show() finds a backdrop, then keeps that first colour for later shows.
    Uncopied<std::optional<Engine::Color>> defaultBackgroundColor_;
};

}  // namespace Vexo
