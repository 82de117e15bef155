/*
 * Runs the level-end popup as a loop: wait for one button, act on it, and either leave for the map
 * or wait again. The level and its result come from the LevelSharedData that the level left
 * behind, and leaving changes that same object for whatever runs next. Closing after a won last
 * level adds a bounded content check, whose outcome decides whether the game-over popup opens.
 * Failures are held until the view is disposed, then thrown on.
 */
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"
#include "game/Gameplay/Dialogs/FadeToWhiteController.h"
#include "game/Gameplay/Dialogs/GameOverPopupController.h"
#include "game/Gameplay/Dialogs/RulesPopupController.h"
#include "game/Gameplay/MapScreens.h"
#include "game/Gameplay/Views/ILevelEndView.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/World.h"

namespace Vexo {
namespace {

constexpr float LeaveFadeSeconds = 0.25f;

// The values are the positions of the waits in NextChoiceAsync's WhenAny list, so the two must
// keep the same order.
enum Choice { Replay = 0, Close = 1, Help = 2, SignIn = 3 };

// The player's next choice among the popup's buttons; the waits that lost end with it. Kept
// apart from the popup's loop, whose body then holds no wait of its own across a suspension.
Task<int> NextChoiceAsync(ViewHandle<ILevelEndView> view, CancellationToken token) {
    // Linked to the run's token, so cancelling the run ends the button waits, while cancelling
    // `pass` ends only this round of them.
    CancellationSource pass(token);
    auto replay = view->OnReplay(pass.Token());
    auto close = view->OnClose(pass.Token());
    auto help = view->OnHelp(pass.Token());
    // Signed in, the social choice is the ranking: there is nothing to press.
    auto social = FacebookSdk::IsLoggedIn() ? Async::WaitUntil([] { return false; }, pass.Token())
                                            : view->OnFacebookConnect(pass.Token());
    auto first = Async::WhenAny({replay, close, help, social});
    int choice = -1;
    std::exception_ptr failure;
    try {
        choice = co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    // Done before the rethrow, so the waits that lost do not stay behind when the race itself
    // fails.
    pass.Cancel();
    pass.Release();
    if (failure) std::rethrow_exception(failure);
    co_return choice;
}

}  // namespace

// Compares with the last entry of the last world only. A match is the same object or the same Id,
// so a level loaded as another object still counts. A null level, an empty catalogue or an empty
// last world answers false.
bool LevelEndPopUp::IsLastLevel(AppConfig& config, const std::shared_ptr<Level>& level) {
    if (!level) return false;
    const auto& worlds = config.GetAllWorlds();
    if (worlds.empty() || !worlds.back() || worlds.back()->Levels.empty()) return false;
    const auto& last = worlds.back()->Levels.back();
    return last && (last == level || last->Id == level->Id);
}

Task<void> LevelEndPopUp::EndOfContentAsync() {
    // The old result must go before the check starts; otherwise the wait below would see it and
    // end at once.
    ContentCheckController::SetLastResult(std::nullopt);
    ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Completion);
    Router::RunParallel<ContentCheckController>();
    // Bounded: a check that never ends must not hold this run for ever.
    CancellationSource waits;
    auto ended =
        Async::WaitUntil([] { return ContentCheckController::LastResult().has_value(); }, waits.Token());
    auto tooLong = Async::DelayRealtime(ContentCheckWaitSeconds, waits.Token());
    auto first = Async::WhenAny({ended, tooLong});
    const int index = co_await first;
    waits.Cancel();
    waits.Release();
    const auto result = ContentCheckController::LastResult();
    // A result that arrived together with the time-out still counts, so the warning needs both the
    // lost race and an empty result.
    if (index == 1 && !result) Debug::LogWarning("[LevelEndPopUp] the content check did not end in time");
    // An empty result also differs from Success, so a check that timed out opens the popup just as
    // a failed one does.
    if (result != UpdateContentResult::Success)
        Async::Forget(GameOverPopupController::StartAsync(), TypeName);
}

Task<void> LevelEndPopUp::RunAsync(CancellationToken token) {
    // This check runs beside the popup; nothing here waits for its result.
    if (MustRunContentCheck) {
        ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Initial);
        Router::RunParallel<ContentCheckController>();
    }
    const auto shared = SharedData::Get<LevelSharedData>();
    const auto config = Services::GetService<IAppConfigProvider>()->GetAppConfig();

    auto spawn = SpawnViewAsync<ILevelEndView>();
    ViewHandle<ILevelEndView> view = co_await spawn;
    if (!view) throw std::runtime_error("[LevelEndPopUp] the level-end view is missing");

    std::exception_ptr failure;
    try {
        // Copied before the loop, because ResetLevel runs while this method still needs the level
        // and its stars.
        const std::shared_ptr<Level> level = shared->CurrentLevel;
        const int stars = shared->Stars();
        view->SetButtons(stars < 1);
        view->ShowTitle(level ? level->LevelNum() : 0);
        view->ShowDescription(shared->Percent, shared->Score, shared->Vexo);
        view->ShowStars(stars);
        view->UpdateView(token);
        const bool step2 = level && level->GetLevelType() == LevelType::Step2;

        while (!token.IsCancellationRequested()) {
            // Each round starts fresh waits and asks again whether the player is signed in, so a
            // sign-in made from this popup changes the next round.
            auto next = NextChoiceAsync(view, token);
            const int choice = co_await next;

            if (choice == Replay || choice == Close) {
                if (step2) {
                    // Takes an empty token, so cancelling this run does not cut the fade short.
                    auto fade = FadeToWhiteController::StartAsync(LeaveFadeSeconds, {});
                    co_await fade;
                }
                MapScreens::RouteToWorldMap();
                // Replay leaves without calling ResetLevel: only the score is reset, and
                // NeedReplay tells the next reader to play again.
                if (choice == Replay) {
                    shared->ResetScore();
                    shared->NeedReplay = true;
                    break;
                }
                // Needs at least one star: a lost last level closes straight to the map without a
                // content check.
                const bool endOfContent = stars >= 1 && IsLastLevel(*config, level);
                // Cleared now, before the wait below: the map, which starts on a later frame,
                // may choose a level of its own meanwhile.
                shared->ResetLevel();
                if (endOfContent) co_await EndOfContentAsync();
                break;
            }
            if (choice == Help) {
                const auto mode = step2 ? SlidesShowMode::Step2 : SlidesShowMode::Step1;
                auto rules = RulesPopupController::StartAsync(mode, {});
                co_await rules;
            } else if (choice == SignIn) {
                auto signIn = FaceBookConnectController::StartAsync(token);
                co_await signIn;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The popup stays up during the end-of-content wait, as the loop is left only after it.
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
