/*
 * Decides what happens when the player has no question left. CheckShowAsync reads the stock, and
 * while it is empty runs the popup again and again, passing each pressed button to
 * HandleAnswerAsync, which carries out the purchase or the rewarded video. An answer with a value
 * ends the loop; an empty one brings the popup back. RunAsync is a single showing: it spawns the
 * view, waits for the first button and waits until the view is gone before it ends.
 */
#include "game/Gameplay/Step1/NoMoreQuestionsPopupController.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "game/Debug.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Shop/PromoPackController.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/Shop/ShopExtensions.h"

namespace Vexo {
namespace {

// Pause between a completed purchase or reward and the return to the caller.
constexpr int SettleMilliseconds = 2000;

// The first item of the shop that sells questions.
std::shared_ptr<ShopItem> FirstQuestionsItem() {
    // Null when the shop has no list or no item of that category. The function itself is handed to
    // the purchase popup, so the lookup happens when the popup calls it.
    const auto items = SharedData::Get<Shop>()->GetAll();
    if (!items) return nullptr;
    for (const auto& item : *items)
        if (item && ShopExtensions::GetCategory(item.get()) == ShopItemCategory::Questions) return item;
    return nullptr;
}

}  // namespace

// The stock is read once, on entry. Afterwards only a settled answer, a cancelled token or an
// exception leaves the loop, not a change in the stock.
Task<NoMoreQuestionsPopupController::ResultData> NoMoreQuestionsPopupController::CheckShowAsync(
    ViewHandle<ITopView>, CancellationToken token) {
    auto provider = Services::GetService<IGameStateProvider>();
    const auto save = co_await provider->LoadStateAsync();
    if (save->Questions() >= 1) co_return ResultData::None;
    Debug::Log("[NoMoreQuestionsPopupController] out of questions or letters.");

    const auto promo = SharedData::Get<PromoPackSharedData>();
    std::exception_ptr failure;
    ResultData result = ResultData::None;
    try {
        while (!token.IsCancellationRequested()) {
            CancellationSource linked(token);
            const ResultData answer = co_await StartAsync(linked.Token());
            // Checked before the answer is used, since a popup closed by cancellation has no
            // button press to act on. The result stays None.
            if (linked.IsCancellationRequested()) {
                linked.Release();
                co_await provider->SaveStateAsync(save);
                break;
            }
            const auto settled = co_await HandleAnswerAsync(answer, linked.Token(), token);
            linked.Release();
            if (settled) {
                result = *settled;
                break;
            }
            // Shown again from the next frame: a popup that gave no answer must not spin.
            const auto frame = Async::NextFrame(token);
            co_await frame;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Set however the loop ended, even by an exception, but not when the early return found
    // questions in stock.
    promo->WasShown = true;
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

// Vexo, WatchAds, BoughtQuestions and Cancel settle the matter; an empty result asks for another
// showing.
Task<std::optional<NoMoreQuestionsPopupController::ResultData>>
NoMoreQuestionsPopupController::HandleAnswerAsync(ResultData answer, CancellationToken linkedToken,
                                                  CancellationToken token) {
    switch (answer) {
        case ResultData::Vexo:
            co_return ResultData::Vexo;
        case ResultData::WatchAds: {
            const bool earned = co_await RewardedVideoController::StartAsync(adScenarioType, linkedToken);
            // A video that earned nothing is final: Cancel leaves the loop, and QuestionController
            // then ends its round without an answer.
            if (!earned) co_return ResultData::Cancel;
            // Looked up now: the backend's scenarios may have arrived after the first popup.
            const auto scenario = SharedData::Get<AdSharedData>()->GetAdScenarioByType(adScenarioType);
            if (!scenario) {
                Debug::LogError(
                    "[NoMoreQuestionsPopupController] No ad scenario for questions: nothing granted.");
                co_return std::nullopt;
            }
            const int quantity = scenario->quantity;
            // The grant is applied to the state handed to the callback, so it adds to the stock as
            // it is then. A stock of 0 and a quantity of 3 give 3, and the sum saturates instead
            // of overflowing.
            const auto grant =
                Services::GetService<IGameStateProvider>()->ModifyStateAsync([quantity](GameState& state) {
                    state.SetQuestions(Engine::SaturatingAdd(state.Questions(), quantity));
                });
            co_await grant;
            co_await Async::DelayMilliseconds(SettleMilliseconds);
            co_return ResultData::WatchAds;
        }
        case ResultData::BoughtQuestions: {
            bool bought = false;
            // An available promo pack takes the place of the ordinary purchase popup; the two are
            // never offered together here.
            if (SharedData::Get<PromoPackSharedData>()->IsAvailable()) {
                bought = co_await PromoPackController::StartAsync(token);
            } else {
                const auto code =
                    co_await ShopPurchasePopupController::StartAsync(&FirstQuestionsItem, linkedToken);
                bought = code == ShopPurchasePopupController::ResultCode::PurchaseCompleted;
                // Only a real error gets its own message. Other codes short of completion go
                // silently back to the popup. The message runs on an empty token, so cancelling
                // the level's token does not reach it.
                if (code == ShopPurchasePopupController::ResultCode::Error) {
                    const auto error =
                        ErrorsPopupController::StartAsync(ErrorType::ShopCancelTransaction, {});
                    co_await error;
                }
            }
            if (!bought) co_return std::nullopt;
            co_await Async::DelayMilliseconds(SettleMilliseconds);
            co_return ResultData::BoughtQuestions;
        }
        // Covers None, which RunAsync leaves when a popup was already up.
        default:
            co_return std::nullopt;
    }
}

Task<void> NoMoreQuestionsPopupController::RunAsync(CancellationToken token) {
    // Stands as the answer if the run stops before a button is pressed.
    SetResult(ResultData::None);
    if (const View* shown = view_.GetView(); shown != nullptr && shown->IsValid()) co_return;
    view_ = co_await SpawnViewAsync<INoMoreQuestionsPopupView>();
    if (!view_) throw std::runtime_error("[NoMoreQuestionsPopupController] the popup view is missing");

    std::exception_ptr failure;
    try {
        CancellationSource buttons(token);
        const auto add = view_->AddQuestionsAsync(buttons.Token());
        const auto vexo = view_->VexoerAsync(buttons.Token());
        const auto ads = view_->WatchAdsAsync(buttons.Token());
        // The order is part of the contract: the index is cast straight to ResultData below.
        // Pressing the second button gives 1, which is Vexo, so reordering this list without the
        // enum would swap the answers.
        const auto pressed = Async::WhenAny({add, vexo, ads});
        const int index = co_await pressed;
        // Ends the waits on the two buttons that were not pressed.
        buttons.Cancel();
        buttons.Release();
        SetResult(static_cast<ResultData>(index));
    } catch (...) {
        failure = std::current_exception();
    }
    // Taken down however the run ends, so a later run can show the popup again.
    TaskCompletionSource<void> closed;
    // Subscribed before Dispose, because a view that closes immediately would otherwise signal
    // before anyone listened and the wait below would never end. Without a view there is nothing
    // to wait for, so the task is completed at once.
    if (auto* shown = view_.GetView())
        shown->AfterDispose.Subscribe([closed]() mutable { closed.TrySetResult(); });
    else
        closed.TrySetResult();
    view_.Dispose();
    co_await closed.Task();
    view_ = {};
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
