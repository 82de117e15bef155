#pragma once

#include <string_view>
#include <variant>

#include "game/Framework/Controller/Controller.h"
#include "game/UI/Controllers/ViewCache.h"
#include "game/UI/Views/ShopPopupView.h"

namespace Vexo {

namespace detail {
enum class ShopPage { Questions = 0, Bonuses = 1 };
}  // namespace detail

// The shop popup, opened on one of its pages (Bonuses unless told): it refreshes the shop
// behind its loader, then opens the purchase popup of each entry the player touches until the
// player goes back. The view stays cached between openings.
class ShopPopupController final : public Controller<ShopPopupController, std::monostate, detail::ShopPage> {
public:
    static constexpr std::string_view TypeName = "ShopPopupController";
    using Page = detail::ShopPage;

    ShopPopupController() { SetInput(Page::Bonuses); }

    using Controller::StartAsync;
    static Task<std::monostate> StartAsync(CancellationToken token) {
        return StartAsync(Page::Bonuses, token);
    }

    Vexo::ViewCache<ShopPopupView> ViewCache;
    const Engine::Ref<ShopPopupView>& View() const { return ViewCache.View(); }

    Task<void> RunAsync(CancellationToken token) override;

private:
    static Task<void> Run(ShopPopupController* self, CancellationToken token);
    static Task<void> Loop(ShopPopupController* self, CancellationToken token);
};

}  // namespace Vexo
