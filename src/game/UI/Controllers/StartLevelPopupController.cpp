/*
 * Drives a level start as steps on runner_ that hand control to one another. ShowStartLevelView
 * loops over the player's choices; Play or a friend's help queues TryStartLevel, which either
 * charges the stock, saves and routes into the level or, when questions are short, passes to
 * ShowNotEnoughQuestions, and that may lead back to TryStartLevel. The steps share the current
 * level in levelData_, the free-start flag and the last price. A null CurrentLevel means that
 * there is nothing to start.
 */
#include "game/UI/Controllers/StartLevelPopupController.h"

#include <fmt/format.h>

#include <optional>

#include "engine/async/Scheduler.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/Dialogs/FaceBookAskFriendController.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"
#include "game/Gameplay/Dialogs/RulesPopupController.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Gameplay/LevelController.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Controllers/NotEnoughQuestionsPopupController.h"
#include "game/UI/Controllers/StartLevelCharge.h"

namespace Vexo {

namespace {

// Values are positions in the waits vector of ShowStartLevelView, so the push order must stay the
// same; Bomb, Letter and Definition share the last branch there.
enum Wait { Play = 0, Close, Help, CallFriend, Connect, Bomb, Letter, Definition };

// Fills the place of an action not on offer, so that later waits keep their index: without it, a
// player already signed in would have Bomb at 4, the value of Connect. It ends only through the
// token.
Task<void> Never(CancellationToken token) {
    return Async::WaitUntil([] { return false; }, std::move(token));
}

}  // namespace

StartLevelPopupController::StartLevelPopupController() = default;

Task<void> StartLevelPopupController::RunAsync(CancellationToken token) {
    levelData_ = SharedData::Get<LevelSharedData>();
    runner_.Add(
        TaskRunner::Step::Of(this, &StartLevelPopupController::ShowStartLevelView, "ShowStartLevelView"));
    auto run = runner_.ExcecuteAsync(token);
    co_await run;
}

Task<void> StartLevelPopupController::ShowStartLevelView(CancellationToken token) {
    // The member outlives a run, and a popup cancelled during its hide can leave it set; the loop
    // below would then not run at all.
    waitingForViewDisposal_ = false;
    Sound::Play("woosh");
    const auto states = Services::GetService<IGameStateProvider>();
    // The scope keeps the cached view open for this step; disposing it after the loop starts the
    // hide that Play waits for.
    auto open = viewCache_.ViewScope();
    DisposableAction scope = co_await open;
    // Close and a friend's free start end the popup without waiting for the hide.
    bool waitForHide = true;
    std::exception_ptr failure;
    try {
        while (!token.IsCancellationRequested() && !waitingForViewDisposal_) {
            StartLevelView* view = viewCache_.View().Get();
            const auto level = levelData_->CurrentLevel;
            if (view == nullptr || !level) {
                Debug::LogError(fmt::format("[{}] no view or no level to start", TypeName));
                levelData_->CurrentLevel = nullptr;
                waitForHide = false;
                break;
            }
            CancellationSource pass(token);
            // Loaded on each pass, so that the view and the bonus counts can show what a shop
            // visit or a sign-in has changed.
            auto load = states->LoadStateAsync();
            const auto state = co_await load;
            const GameLevelStatus status = state->GetLevelStatus(level->Id);
            const LevelType type = level->GetLevelType();
            view->UpdateView(*state, pass.Token());

            // A friend's help makes a replay free, so it is offered only where the status already
            // counts as a replay in StartLevelCharge::For, and on step-1 levels only.
            const bool canAskFriend = status >= GameLevelStatus::Incomplete && type == LevelType::Step1;
            std::vector<Task<void>> waits;
            waits.push_back(view->OnPlay(pass.Token()));
            waits.push_back(AsVoidTask(view->OnClose(pass.Token())));
            waits.push_back(view->OnHelp(pass.Token()));
            waits.push_back(canAskFriend ? view->OnFacebookCallFriend(pass.Token()) : Never(pass.Token()));
            waits.push_back(!FacebookSdk::IsLoggedIn() ? view->FacebookConnect(pass.Token())
                                                       : Never(pass.Token()));
            waits.push_back(view->OnBombAsync(state->Bombs, pass.Token()));
            waits.push_back(view->OnLetterAsync(state->Letters, pass.Token()));
            waits.push_back(view->OnDefinitionAsync(state->Definitions, pass.Token()));
            auto first = Async::WhenAny(std::move(waits));
            int winner = -1;
            // Caught here so that the pass is cancelled and released on failure too, before the
            // exception moves on to the outer handler.
            std::exception_ptr passFailure;
            try {
                winner = co_await first;
            } catch (...) {
                passFailure = std::current_exception();
            }
            pass.Cancel();
            pass.Release();
            if (passFailure) std::rethrow_exception(passFailure);

            if (winner == Play) {
                // Clears a grant left by an earlier opening, since the member keeps its value
                // between runs.
                isFreeStart_ = false;
                waitingForViewDisposal_ = true;
                // The handler needs its own subscription to remove itself, but that value exists
                // only once Subscribe returns; the shared holder, filled afterwards, gives it
                // access.
                auto subscription = std::make_shared<Engine::Event<>::Subscription>(0);
                // A popup left while its view hides has stopped its queue: a start queued then
                // would run first at the next opening, before that popup shows.
                *subscription = viewCache_.OnViewDisabled.Subscribe([this, subscription, token] {
                    if (!token.IsCancellationRequested())
                        runner_.Add(TaskRunner::Step::Of(this, &StartLevelPopupController::TryStartLevel,
                                                         "TryStartLevel"));
                    // Cleared after the start is queued: the wait at the end of the step watches
                    // this flag, and the step must not finish before the start is in the queue.
                    waitingForViewDisposal_ = false;
                    viewCache_.OnViewDisabled.Unsubscribe(*subscription);
                });
            } else if (winner == Close) {
                levelData_->CurrentLevel = nullptr;
                waitForHide = false;
                break;
            } else if (winner == Help) {
                const auto mode = type == LevelType::Step1 ? SlidesShowMode::Step1 : SlidesShowMode::Step2;
                // Cancelled rules are not an error here; the loop's condition checks the token
                // next.
                auto rules = Async::SuppressCancellationThrow(
                    AsVoidTask(RulesPopupController::StartAsync(mode, token)));
                co_await rules;
            } else if (winner == CallFriend) {
                auto ask = FaceBookAskFriendController::StartAsync(token);
                const bool sent = co_await ask;
                if (sent) {
                    // Set before TryStartLevel is handed to the runner, because that step prices
                    // the start from it. A request not sent leaves the flag alone and leads to
                    // another pass.
                    isFreeStart_ = true;
                    runner_.Replace(TaskRunner::Step::Of(this, &StartLevelPopupController::TryStartLevel,
                                                         "TryStartLevel"));
                    waitForHide = false;
                    break;
                }
            } else if (winner == Connect) {
                auto connect = FaceBookConnectController::StartAsync(token);
                co_await connect;
            } else {
                const BonusType bonus = winner == Bomb     ? BonusType::Bomb
                                        : winner == Letter ? BonusType::Letter
                                                           : BonusType::Definition;
                auto shop = GameplayBonuses::HandleBonusesShop(bonus, false, token);
                co_await shop;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs after a failure as well, and has to come before the wait below, which would otherwise
    // wait for a hide that has not begun.
    scope.Dispose();
    if (failure) std::rethrow_exception(failure);
    if (!waitForHide) co_return;
    // Set only by Play; the hide's end clears it. A cancelled popup leaves at once instead.
    auto hidden = Async::WaitUntil(
        [this, token] { return !waitingForViewDisposal_ || token.IsCancellationRequested(); });
    co_await hidden;
}

Task<void> StartLevelPopupController::TryStartLevel(CancellationToken token) {
    const auto configs = Services::GetService<IGameplayConfigProvider>();
    const auto states = Services::GetService<IGameStateProvider>();
    auto loadConfig = configs->GetAsync();
    const auto config = co_await loadConfig;
    auto loadState = states->LoadStateAsync();
    const auto state = co_await loadState;
    // Read after the loads, so a level cleared while they ran is seen by the check below.
    const auto level = levelData_->CurrentLevel;
    // A home or back confirmed while the view was hiding wins over the start.
    if (token.IsCancellationRequested() || !level) {
        Debug::Log(fmt::format("[{}] TryStartLevel: the popup was left, nothing is charged", TypeName));
        co_return;
    }
    const GameLevelStatus status = state->GetLevelStatus(level->Id);
    const LevelType type = level->GetLevelType();
    const StartLevelCharge charge = StartLevelCharge::For(type, status, isFreeStart_, config->Rules());
    if (type == LevelType::Step1) {
        levelData_->PromisedToPayOneQuestion = charge.promisedToPayOneQuestion;
        Debug::Log(fmt::format(
            "[{0}] <b>TryStartLevel</b> isFreeStart={1} status={2} isReplay={3} PromisedToPayOneQuestion={4}",
            TypeName, isFreeStart_, static_cast<int>(status), status > GameLevelStatus::NotStarted,
            charge.promisedToPayOneQuestion));
    }
    priceToStart_ = charge.price;
    // Compared with the price, not the payment: with a step-1 price of 5 and 3 questions in stock,
    // a first play is refused although it would take 0.
    if (state->Questions() < priceToStart_) {
        runner_.Replace(TaskRunner::Step::Of(this, &StartLevelPopupController::ShowNotEnoughQuestions,
                                             "ShowNotEnoughQuestions"));
        co_return;
    }
    state->SetQuestions(state->Questions() - charge.payNow);
    // The charge is saved before the routing, so a save that throws keeps the player out of the
    // level.
    auto save = states->SaveStateAsync(state);
    co_await save;
    Debug::Log(charge.isReplay
                   ? fmt::format("[{0}] replay level questions={1}", TypeName, state->Questions())
                   : fmt::format("[{0}] play level first time questions={1}", TypeName, state->Questions()));
    bool anySpecial = false;
    // anySpecial only receives the answer; the start goes on the same with either value.
    Services::GetService<IGameplayStatesService>()->ResolveSpecialGameplayStates(*state, level->LevelNum(),
                                                                                 anySpecial);
    Router::RouteTo<LevelController>();
}

Task<void> StartLevelPopupController::ShowNotEnoughQuestions(CancellationToken token) {
    auto popup = NotEnoughQuestionsPopupController::StartAsync(priceToStart_, token);
    const bool retry = co_await popup;
    // The retry runs the whole of TryStartLevel again, with state and price worked out anew.
    // isFreeStart_ is kept, so a replay granted by a friend stays free.
    if (retry) {
        runner_.Replace(
            TaskRunner::Step::Of(this, &StartLevelPopupController::TryStartLevel, "TryStartLevel"));
        co_return;
    }
    levelData_->CurrentLevel = nullptr;
}

}  // namespace Vexo
