/*
 * Waits for a tap on one of three bonus buttons, then either runs that bonus or opens the shop for
 * it. RunAsync reports the tapped kind and whether its stock was empty; HandleBonuses acts on that
 * result. A bonus is paid for only after its action has finished, and unlimited ones are never
 * charged. The shop path does not run the bonus: it can only add stock, after which control
 * returns to the caller.
 */
#include "game/Gameplay/Bonuses/GameplayBonuses.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/ToText.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Shop/ShopBonusPack.h"

namespace Vexo {
namespace {

// The saved stock of one kind; none for a value that is not a single kind.
int* StockOf(GameState& state, BonusType kind) {
    // The pointer leads into `state`, so callers can add or subtract in place; it is valid only as
    // long as that state.
    switch (kind) {
        case BonusType::Definition:
            return &state.Definitions;
        case BonusType::Letter:
            return &state.Letters;
        case BonusType::Bomb:
            return &state.Bombs;
        default:
            return nullptr;
    }
}

}  // namespace

Task<void> GameplayBonuses::RunAsync(CancellationToken token) {
    const std::shared_ptr<GameState> state =
        co_await Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const InputData input = Input();
    ITopView* view = input.view.Get();
    if (view == nullptr) throw std::runtime_error("[GameplayBonuses] the top bar is gone");

    const BonusType kinds[] = {BonusType::Definition, BonusType::Letter, BonusType::Bomb};
    // A snapshot in the order of `kinds`: index i means the same bonus in both arrays, in the
    // lambdas and in the WhenAny result.
    int stock[3] = {state->Definitions, state->Letters, state->Bombs};
    // Linked to `token`, so it can end the waits that lost the race without cancelling the
    // caller's token.
    CancellationSource linked(token);
    const auto offered = [&](int i) { return HasFlag(input.bonusesToShow, kinds[i]); };
    const auto unlimited = [&](int i) { return HasFlag(input.unlimitedBonuses, kinds[i]); };
    const auto definition =
        view->OnDefinitionAsync(stock[0], offered(0), unlimited(0), linked.Token(), token);
    const auto letter = view->OnLetterAsync(stock[1], offered(1), unlimited(1), linked.Token(), token);
    const auto bomb = view->OnBombAsync(stock[2], offered(2), unlimited(2), linked.Token(), token);

    int first = -1;
    try {
        const auto tap = Async::WhenAny({definition, letter, bomb});
        first = co_await tap;
    } catch (const OperationCanceled&) {
        // Cancellation becomes -1 here, so the linked source is still cancelled and released
        // before the exception is thrown below.
        first = -1;
    }
    linked.Cancel();
    linked.Release();
    // The token is tested even after a tap: a cancellation that arrives with it wins, and no
    // result is set.
    if (token.IsCancellationRequested() || first < 0) {
        Debug::Log("GameplayBonuses cancellation requested.");
        throw OperationCanceled();
    }
    // With a stock of 0, a limited bonus goes to the shop, while an unlimited one runs. With a
    // stock of 3, both run.
    SetResult(OutputData{kinds[first], stock[first] <= 0 && !unlimited(first), unlimited(first)});
}

Task<void> GameplayBonuses::HandleBonuses(OutputData bonusesResult, CancellationToken token) {
    const BonusType kind = bonusesResult.bonusTriggered;
    Debug::Log(fmt::format("HandleBonuses: bonusTriggered = {0}, sendToShop = {1}, isUnlimited = {2}",
                           BonusTypeName(kind), ToText(bonusesResult.sendToShop),
                           ToText(bonusesResult.isUnlimited)));
    if (bonusesResult.sendToShop) {
        const auto freeze = SharedData::Get<GameplayTimerContainer>()->freezeTimerScope();
        // Holds any error until the freeze is disposed, so the timer scope ends on success and on
        // failure alike; the error is then thrown on.
        std::exception_ptr failure;
        try {
            co_await HandleBonusesShop(kind, false, token);
        } catch (...) {
            failure = std::current_exception();
        }
        freeze->Dispose();
        if (failure) std::rethrow_exception(failure);
        co_return;
    }

    Debug::Log(fmt::format("Execute bonus {0}", BonusTypeName(kind)));
    const auto exec = SharedData::Get<BonusExecutionData>()->Get(kind);
    // With no action installed for this kind, the tap ends here and the stock is untouched.
    if (!exec) {
        Debug::LogError(fmt::format("Cannot execute bonus {0} - null procedure.", BonusTypeName(kind)));
        co_return;
    }
    Debug::Log(fmt::format("Execute bonus {0} RUN", BonusTypeName(kind)));
    co_await exec->Run();
    // Leaves before both the charge and the achievement progress.
    if (bonusesResult.isUnlimited) co_return;

    std::optional<AchievementType> achievement;
    switch (kind) {
        case BonusType::Definition:
            achievement = AchievementType::bonusDefinition;
            break;
        case BonusType::Letter:
            achievement = AchievementType::bonusLetter;
            break;
        case BonusType::Bomb:
            achievement = AchievementType::bonusBomb;
            break;
        default:
            break;
    }
    // Reached only when Run ended without an error, so a bonus that throws costs nothing. The
    // change applies to the state passed in, not to the snapshot taken by RunAsync.
    const auto spend = Services::GetService<IGameStateProvider>()->ModifyStateAsync([kind](GameState& state) {
        if (int* stock = StockOf(state, kind)) *stock -= 1;
    });
    co_await spend;
    // Raised after the wait, so a failed state change reports no progress.
    if (achievement) SharedData::Get<GameplayEvents>()->OnAchievementProgress.Raise(*achievement);
}

Task<void> GameplayBonuses::HandleBonusesShop(BonusType bonusType, bool, CancellationToken token) {
    Debug::Log(fmt::format("Send to shop of: {0}", BonusTypeName(bonusType)));
    // The pack is looked up when the popup calls this function, not here; `bonusType` is captured
    // by value because this frame's argument is not tied to the popup.
    std::function<std::shared_ptr<ShopItem>()> item = [bonusType]() -> std::shared_ptr<ShopItem> {
        return SharedData::Get<Shop>()->GetFirstBonusPackOfType(bonusType);
    };
    const auto code = co_await ShopPurchasePopupController::StartAsync(std::move(item), token);
    switch (code) {
        case ShopPurchasePopupController::ResultCode::Error: {
            const auto error = ErrorsPopupController::StartAsync(ErrorType::ShopCancelTransaction, {});
            co_await error;
            break;
        }
        case ShopPurchasePopupController::ResultCode::ReplacedWithRewardedAds: {
            // Without the bonus's ad scenario there is no quantity to grant.
            const auto scenario = SharedData::Get<AdSharedData>()->GetBonusAdScenario(bonusType);
            if (!scenario) {
                Debug::LogError(
                    fmt::format("[GameplayBonuses] No ad scenario for bonus {0}: nothing granted.",
                                BonusTypeName(bonusType)));
                break;
            }
            // Copied out so that the lambda holds a plain number. A quantity of 2 on an empty
            // stock leaves 2.
            const int amount = scenario->quantity;
            const auto grant = Services::GetService<IGameStateProvider>()->ModifyStateAsync(
                [bonusType, amount](GameState& state) {
                    if (int* stock = StockOf(state, bonusType)) *stock += amount;
                });
            co_await grant;
            break;
        }
        // Neither result changes the stock in this method.
        case ShopPurchasePopupController::ResultCode::Cancelled:
        case ShopPurchasePopupController::ResultCode::PurchaseCompleted:
            break;
    }
}

}  // namespace Vexo
