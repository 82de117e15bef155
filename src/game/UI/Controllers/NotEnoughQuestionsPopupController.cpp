/*
 * Offers ways out when the stock cannot pay a level's price. The run spawns one view and loops:
 * each pass loads the state, starts a watcher that updates the view every frame, and waits for one
 * of four buttons. Buying or watching a video leads to another pass, while continue and cancel set
 * the result and end the loop. Success, cancellation and failure in the loop all pass through the
 * same close step, and a caught exception is rethrown only after it.
 */
#include "game/UI/Controllers/NotEnoughQuestionsPopupController.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "engine/core/ToText.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {
namespace {

// The first item of category Questions in the shop's runtime list (the first questions pack).
std::shared_ptr<IPurchasable> FirstQuestionsItem() {
    return SharedData::Get<Shop>()->GetFirstQuestionPack();
}

// Finds the first canvas animation among the owner's components; null when there is none, which
// the callers test for.
CanvasAnimation* AnimationOf(NotEnoughQuestionsPopupView& view) {
    for (const auto& component : view.Owner().Components())
        if (auto* animation = dynamic_cast<CanvasAnimation*>(component.get())) return animation;
    return nullptr;
}

}  // namespace

NotEnoughQuestionsPopupController::NotEnoughQuestionsPopupController()
    : adScenario_(SharedData::Get<AdSharedData>()->GetAdScenarioByType(adScenarioType)),
      gameStateProvider_(Services::GetService<IGameStateProvider>()) {}

Task<void> NotEnoughQuestionsPopupController::WatchStockAsync(Engine::Ref<NotEnoughQuestionsPopupView> view,
                                                              std::shared_ptr<GameState> state, int needed,
                                                              std::shared_ptr<AdScenario> scenario,
                                                              CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        auto* shown = view.Get();
        if (!shown) co_return;
        // Widened to 64 bits before subtracting, so extreme values cannot overflow. With a price
        // of 10 and a stock of 7, 3 are missing; with a stock of 12 the result is -2, which counts
        // as enough.
        const int missing = Engine::SaturateToInt(static_cast<std::int64_t>(needed) - state->Questions());
        if (missing <= 0) {
            shown->ShowEnough();
            shown->SetAdsButtonActive(false);
        } else {
            shown->ShowNotEnough();
            shown->SetTextHowMuchMoreNeeded(missing);
            // Asked again every frame, so the button follows the scenario's availability while the
            // popup is open.
            shown->SetAdsButtonActive(scenario && scenario->IsAvailable());
        }
        auto frame = Async::NextFrame(token);
        try {
            co_await frame;
        } catch (const OperationCanceled&) {
            // The pass being cancelled is the normal end of the watcher, not an error to report.
            co_return;
        }
    }
}

Task<void> NotEnoughQuestionsPopupController::CloseAsync(bool animate) {
    auto view = view_;
    // Cleared before the first await, so the member no longer refers to a view that is on its way
    // out.
    view_ = {};
    auto* shown = view.Get();
    if (!shown) co_return;
    if (auto* animation = AnimationOf(*shown)) animation->SetSkipNextDisable(!animate);
    auto closed = std::make_shared<bool>(false);
    // Subscribed before Dispose, so the event is not missed if it fires during that call. The flag
    // is shared because the handler may outlive this coroutine when it returns without waiting.
    shown->AfterDispose.Subscribe([closed] { *closed = true; });
    shown->Dispose();
    if (!animate) co_return;
    auto wait = Async::WaitUntil([closed] { return *closed; });
    co_await wait;
}

Task<void> NotEnoughQuestionsPopupController::RunAsync(CancellationToken token) {
    SetResult(false);
    // A popup that is already open is left as it is, and this second run answers false.
    if (const auto* open = view_.Get(); open != nullptr && open->IsValid()) co_return;
    auto spawn = Services::GetService<ISpawner>()->SpawnAsync<NotEnoughQuestionsPopupView>();
    view_ = co_await spawn;
    if (!view_) throw std::runtime_error("[NotEnoughQuestionsPopupController] the popup view is missing");
    const bool available = adScenario_ && adScenario_->IsAvailable();
    Debug::Log(fmt::format("[{}] adScenarioAvailable={} quantity={}", TypeName, Engine::BoolText(available),
                           adScenario_ ? ToText(adScenario_->quantity) : std::string()));
    if (available) view_->SetTextHowMuchToGainFromAds(adScenario_->quantity);
    view_->SetAdsButtonActive(available);
    // By default the hide animation is skipped; CloseAsync turns it back on when the player has
    // made a choice.
    if (auto* animation = AnimationOf(*view_)) animation->SetSkipNextDisable(true);

    std::exception_ptr failure;
    bool chosen = false;
    try {
        while (!chosen) {
            // Loaded anew on each pass, so the watcher starts from the state as it stands after a
            // purchase or a video.
            auto load = gameStateProvider_->LoadStateAsync();
            const std::shared_ptr<GameState> state = co_await load;
            CancellationSource pass(token);
            Async::Forget(WatchStockAsync(view_, state, Input(), adScenario_, pass.Token()), TypeName);
            auto* view = view_.Get();
            if (!view) break;
            const auto buy = view->AddQuestionsAsync(pass.Token());
            const auto video = view->GetQuestionsByAdsAsync(pass.Token());
            const auto next = view->ContinueAsync(pass.Token());
            const auto cancel = view->CancelAsync(pass.Token());
            // The position in this list is the number tested below: 0 buy, 1 video, 2 continue, 3
            // cancel.
            const auto first = Async::WhenAny({buy, video, next, cancel});
            const int pressed = co_await first;
            // Ends the watcher and the losing button waits before a purchase or video opens over
            // the popup.
            pass.Cancel();
            pass.Release();
            // Comes before the index is read, so a cancelled run is not taken for a button press;
            // the exception leads to the close below.
            token.ThrowIfCancellationRequested();
            if (pressed == 0) {
                auto purchase = ShopPurchasePopupController::StartAsync(&FirstQuestionsItem, {});
                const auto code = co_await purchase;
                if (code == ShopPurchasePopupController::ResultCode::Error) {
                    auto error = ErrorsPopupController::StartAsync(ErrorType::ShopCancelTransaction, {});
                    co_await error;
                }
            } else if (pressed == 1) {
                auto watch = RewardedVideoController::StartAsync(adScenarioType, token);
                const bool earned = co_await watch;
                if (earned && adScenario_) {
                    const int quantity = adScenario_->quantity;
                    // The gain is added to the stock found at the time of the change: 5 questions
                    // and a quantity of 20 give 25. The addition saturates, so a huge stock stops
                    // at the maximum instead of wrapping.
                    auto grant = gameStateProvider_->ModifyStateAsync([quantity](GameState& saved) {
                        saved.SetQuestions(Engine::SaturatingAdd(saved.Questions(), quantity));
                    });
                    co_await grant;
                }
            } else {
                SetResult(pressed == 2);
                chosen = true;
            }
        }
    } catch (...) {
        // Kept for later because C++ does not allow co_await inside a catch handler, and closing
        // the view has to be awaited.
        failure = std::current_exception();
    }
    // A result chosen while the run goes on closes with the hide animation; a cancelled run
    // takes the view down at once.
    auto close = CloseAsync(chosen && !token.IsCancellationRequested());
    co_await close;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
