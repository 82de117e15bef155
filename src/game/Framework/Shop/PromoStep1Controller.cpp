/*
 * Counts towards and runs the offer of a bonus for a watched video. CheckShow decides whether the
 * offer is due and starts the controller; RunAsync shows the view, plays the video, adds the bonus
 * to the game state and then waits for the player to continue. The win count and the ad settings
 * are shared data, which other code can change between calls. The result turns true once the video
 * is earned, before the bonus is stored.
 */
#include "game/Framework/Shop/PromoStep1Controller.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Views/IPromoStep1View.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/PromoStep1SharedData.h"

namespace Vexo {
namespace {

constexpr AdScenarioType Scenario = AdScenarioType::scenarioBonus;

}  // namespace

Task<void> PromoStep1Controller::CheckShow(CancellationToken token) {
    auto promo = SharedData::Get<PromoStep1SharedData>();
    // With LevelsBeforeOffer at 3, counts 0 to 2 return here. A count of 3 or more without an
    // available video returns too but is kept, so the offer comes at the first later call that
    // finds a video.
    if (promo->LevelsCompleted < LevelsBeforeOffer || !SharedData::Get<AdSharedData>()->IsAvailable(Scenario))
        co_return;
    // Reset before the offer runs, so a declined or failing offer also starts a new count.
    promo->LevelsCompleted = 0;
    auto offer = StartAsync(token);
    co_await offer;
}

Task<void> PromoStep1Controller::RunAsync(CancellationToken token) {
    SetResult(false);
    const auto ads = SharedData::Get<AdSharedData>();
    // Checked again because the controller can be started without CheckShow.
    if (!ads->IsAvailable(Scenario)) co_return;
    const auto scenario = ads->GetAdScenarioByType(Scenario);
    ViewHandle<IPromoStep1View> view = co_await SpawnViewAsync<IPromoStep1View>();
    if (!view) throw std::runtime_error("[PromoStep1Controller] the offer view is missing");
    std::exception_ptr failure;
    try {
        view->SetState(false);
        CancellationSource buttons(token);
        const auto watch = view->OnWatchAds(buttons.Token());
        const auto cancel = view->OnCancel(buttons.Token());
        const auto first = Async::WhenAny({watch, cancel});
        const int pressed = co_await first;
        buttons.Cancel();
        buttons.Release();
        token.ThrowIfCancellationRequested();
        if (pressed == 0) {
            auto video = RewardedVideoController::StartAsync(Scenario, token);
            const bool earned = co_await video;
            SetResult(earned);
            if (earned && scenario) {
                // Copied out so that the change below carries plain values and does not depend on
                // the scenario object.
                const BonusType bonus = scenario->GetBonusType();
                const int quantity = scenario->quantity;
                auto grant = Services::GetService<IGameStateProvider>()->ModifyStateAsync(
                    [bonus, quantity](GameState& state) {
                        // Saturating addition keeps a very large count at its limit where a plain
                        // sum would overflow.
                        if (bonus == BonusType::Bomb)
                            state.Bombs = Engine::SaturatingAdd(state.Bombs, quantity);
                        if (bonus == BonusType::Definition)
                            state.Definitions = Engine::SaturatingAdd(state.Definitions, quantity);
                        if (bonus == BonusType::Letter)
                            state.Letters = Engine::SaturatingAdd(state.Letters, quantity);
                    });
                co_await grant;
            }
            if (earned) {
                view->SetState(true);
                // Waits on the run's own token, since the one for the buttons is already cancelled
                // and released.
                auto next = view->OnContinue(token);
                co_await next;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached on success and on failure alike, so the view is given back once in either case.
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
