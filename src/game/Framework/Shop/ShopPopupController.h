#pragma once

#include <variant>
#include <vector>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

namespace detail {
enum class ShopPage { Questions = 0, Bonuses = 1 };
}  // namespace detail

// The shop, opened on one of its pages (Bonuses unless told).
//
// Stand-in: the desktop sells nothing. A run notes the page it was opened on and ends at
// once, as a player closing the shop.
class ShopPopupController final : public Controller<ShopPopupController, std::monostate, detail::ShopPage> {
public:
    using Page = detail::ShopPage;

    ShopPopupController() { SetInput(Page::Bonuses); }

    using Controller::StartAsync;
    static Task<std::monostate> StartAsync(CancellationToken token) {
        return StartAsync(Page::Bonuses, token);
    }

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        OpenedPages.push_back(Input());
        SetInput(Page::Bonuses);
        return Task<void>::CompletedTask();
    }

    std::vector<Page> OpenedPages;
};

}  // namespace Vexo
