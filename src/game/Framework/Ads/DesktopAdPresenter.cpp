/*
 * Shows a network card by spawning a DesktopAdView in the background, and answers with a function
 * that takes it down. The spawn and that function share one Shown record, so a dismissal works
 * whether it comes before or after the view exists.
 */
#include "game/Framework/Ads/DesktopAdPresenter.h"

#include <memory>
#include <utility>

#include "engine/async/Scheduler.h"
#include "game/Framework/Ads/DesktopAdView.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

struct Shown {
    Engine::Ref<DesktopAdView> view;
    bool dismissed = false;

    void TakeDown() {
        dismissed = true;
        if (auto card = std::exchange(view, nullptr)) card->Dispose();
    }
};

Task<void> ShowCard(Engine::IAdCardPresenter::Card card, std::function<void()> rewardEarned,
                    std::function<void()> closed, std::shared_ptr<Shown> shown) {
    auto spawner = Services::GetService<ISpawner>();
    auto spawn = spawner->SpawnAsync<DesktopAdView>();
    Engine::Ref<DesktopAdView> view = co_await spawn;
    if (!view) co_return;
    // Dismissed while the view was spawning: TakeDown had no view to dispose then, so the late one
    // goes here, without Begin and without calling closed.
    if (shown->dismissed) {
        view->Dispose();
        co_return;
    }
    shown->view = view;
    view->Begin(card.rewarded, card.countdownSeconds, std::move(rewardEarned), [shown, closed] {
        shown->TakeDown();
        if (closed) closed();
    });
}

}  // namespace

std::function<void()> DesktopAdPresenter::Present(Card card, std::function<void()> rewardEarned,
                                                  std::function<void()> closed) {
    auto shown = std::make_shared<Shown>();
    Async::Forget(ShowCard(card, std::move(rewardEarned), std::move(closed), shown), Name);
    return [shown] { shown->TakeDown(); };
}

}  // namespace Vexo
