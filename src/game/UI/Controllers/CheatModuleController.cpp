/*
 * Spawns the cheat panel and runs it as a loop: each pass starts one wait per control, takes the
 * first that answers, cancels the rest, applies the choice and starts over. The settings are
 * loaded once and changed in place, and a changed setting is saved before the next pass. Longer
 * jobs, such as the question tester or the ad views, are awaited inside the loop, so no control of
 * the panel is waited on meanwhile. Close, restart and an exception inside the loop all lead to
 * the same dispose at the end.
 */
#include "game/UI/Controllers/CheatModuleController.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/async/Scheduler.h"
#include "engine/text/Parse.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Backend/DeviceIdUtil.h"
#include "game/Backend/Endpoints/Content/IUpdateConfigStateProvider.h"
#include "game/Debug.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/UpdateConfigState.h"
#include "game/PathUtils.h"
#include "game/UI/Modules/CheatModule.h"
#include "game/UI/Views/AdsPreShowView.h"
#include "game/UI/Views/AdsStatusesView.h"
#include "game/UI/Views/CheatModuleView.h"
#include "game/UI/Views/QuestionTester.h"

namespace Vexo {

namespace {

using AdsMode = CheatModule::AdsMode;

Task<void> SaveSettings(const CheatModule::CheatState& state) {
    auto save = state.SaveAsync();
    co_await save;
}

// The downloaded worlds, questions and art go; the built-in content stays.
Task<void> ClearDownloadedContent() {
    // The stored state is replaced by a default one before any folder is touched; if that save
    // throws, the folders stay as they were.
    auto reset = Services::GetService<IUpdateConfigStateProvider>()->SaveStateAsync(
        std::make_shared<UpdateConfigState>());
    co_await reset;
    for (const char* folder : {"worlds", "crosspromo"}) {
        // With an error_code, remove_all reports a failure instead of throwing, so a folder that
        // cannot be removed is logged and the next one is still tried. A folder that does not
        // exist is no error.
        std::error_code error;
        std::filesystem::remove_all(PathUtils::ContentPath() / folder, error);
        if (error)
            Debug::LogWarning(
                fmt::format("[CheatModuleController] Could not remove {0}: {1}", folder, error.message()));
    }
    Debug::Log("[CheatModuleController] Downloaded content cleared; restart to play without it.");
}

// The question tester over the panel until its close button.
Task<void> RunQuestionTester(CancellationToken token) {
    auto spawn = Services::GetService<ISpawner>()->SpawnAsync<QuestionTester>();
    Engine::Ref<QuestionTester> tester = co_await spawn;
    if (!tester) throw std::runtime_error("[CheatModuleController] QuestionTester is missing");
    // The exception is held until the tester has been disposed, so a cancelled or failed run does
    // not leave it over the panel.
    std::exception_ptr failure;
    try {
        auto run = tester->InitAsync();
        auto closed = tester->OnCloseAsync(token);
        // Whichever ends first, the tester's own run or its close button, ends the wait. Only the
        // close wait takes the token, and which of the two won does not matter.
        auto first = Async::WhenAny({run, closed});
        co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* shown = tester.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

// What the ad service answers now for the map's interstitial and a question video, as the
// developer sees it under the forced mode.
Task<void> ShowAdViews(const CheatModule::CheatState& state, CancellationToken token) {
    // Both answers are read before a view is spawned, so the status view shows them as they were
    // at the start, not after the wait for the spawn.
    auto ads = Services::GetService<IAdsSystem>();
    const bool interstitial = ads->DoesScenarioAllowInterstitial();
    const bool rewarded = ads->DoesScenarioAllowRewarded(AdScenarioType::scenarioNomoreQuestionIngame);
    auto spawner = Services::GetService<ISpawner>();
    if (state.displayAdsStatus) {
        auto spawnStatuses = spawner->SpawnAsync<AdsStatusesView>();
        Engine::Ref<AdsStatusesView> statuses = co_await spawnStatuses;
        if (auto* shown = statuses.Get()) {
            shown->UpdateInterstitial(interstitial, state.adsMode);
            shown->UpdateRewarded(rewarded, state.adsMode);
            auto fade = Async::Delay(shown->timeToDie, token);
            co_await fade;
            // The reference is read again because the view may have gone during the delay.
            if (auto* still = statuses.Get()) still->Dispose();
        }
    }
    if (state.preShowInfo) {
        auto spawnNote = spawner->SpawnAsync<AdsPreShowView>();
        Engine::Ref<AdsPreShowView> note = co_await spawnNote;
        if (auto* shown = note.Get()) {
            const bool available =
                SharedData::Get<AdSharedData>()->IsAvailable(AdScenarioType::scenarioPopupMap);
            // The forced modes override the real answer: with `available` false and ForsedOn the
            // view gets `available` false but `expected` true. Without a forced mode the two are
            // equal.
            const std::optional<bool> expected = state.adsMode == AdsMode::ForsedOn    ? true
                                                 : state.adsMode == AdsMode::ForsedOff ? false
                                                                                       : available;
            shown->SetTexts("scenarioPopupMap", false, available, state.adsMode, expected);
            std::exception_ptr failure;
            try {
                auto ok = shown->OnContinue(token);
                co_await ok;
            } catch (...) {
                failure = std::current_exception();
            }
            if (auto* still = note.Get()) still->Dispose();
            if (failure) std::rethrow_exception(failure);
        }
    }
}

}  // namespace

// Walks every world of the catalogue and compares strictly: with levelNum 5, a level numbered 4 is
// marked and level 5 is not. A mission goes through CompleteMission, any other type through
// CompleteLevel. Null worlds and levels are skipped, and without a catalogue the state stays
// untouched.
void CheatModuleController::UnlockLevelsBelow(GameState& state, int levelNum) {
    const auto catalogue = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    if (!catalogue) return;
    for (const auto& world : catalogue->GetAllWorlds()) {
        if (!world) continue;
        for (const auto& level : world->Levels) {
            if (!level || level->LevelNum() >= levelNum) continue;
            if (level->GetLevelType() == LevelType::Mission) {
                state.CompleteMission(level->Id, 3);
            } else {
                state.CompleteLevel(level->Id, 0, 100, false);
            }
        }
    }
    // Once, after the last mark, so that nothing the state cached before the changes outlives
    // them.
    state.ClearCache();
}

// Settings and game state are loaded before the view is spawned, so the panel can be filled at
// once; a failure up to that point leaves no view to dispose and goes straight to the caller.
Task<void> CheatModuleController::RunAsync(CancellationToken token) {
    auto load = CheatModule::CheatState::LoadAsync();
    std::shared_ptr<CheatModule::CheatState> settings = co_await load;
    auto states = Services::GetService<IGameStateProvider>();
    auto loadState = states->LoadStateAsync();
    std::shared_ptr<GameState> gameState = co_await loadState;
    auto spawn = Services::GetService<ISpawner>()->SpawnAsync<CheatModuleView>();
    Engine::Ref<CheatModuleView> view = co_await spawn;
    if (!view) throw std::runtime_error("[CheatModuleController] CheatModuleView is missing");
    std::exception_ptr failure;
    try {
        view->UpdateView(*settings, gameState);
        // The label may be absent; the panel then works without showing the device id.
        if (auto* label = view->adsDeviceId.Get()) label->SetText(DeviceIdUtil::GetDeviceIdForAds());
        for (bool open = true; open;) {
            // A new source for each pass, built on the caller's token: cancelling it ends this
            // pass's waits and leaves `token` usable for the work that follows.
            CancellationSource pass(token);
            const CancellationToken t = pass.Token();
            auto enable = view->OnEnableCheatsAsync(t);
            auto answers = view->OnShowQuestionAswhersAsync(t);
            auto words = view->OnShowGridWordsAsync(t);
            auto skip = view->OnClickToSkipLevelAsync(t);
            auto entered = view->OnShowEnterWordWordsAsync(t);
            auto timer = view->OnSkipMissionTimerAsync(t);
            auto tester = view->OnQuestionTesterAsync(t);
            auto restart = view->OnRestartAsync(t);
            auto unlock = view->OnApplyUnlockLevelAsync(t);
            auto saves = view->OnClearSavesAsync(t);
            auto content = view->OnClearContentAsync(t);
            auto close = view->OnCloseAsync(t);
            auto ads = view->OnAdsFeatureAsync(t);
            auto kind = view->OnCurrentAchievementTypeChangedAsync(t);
            // The result is the position in this list, and the case numbers below depend on it:
            // `enable` is 0, `tester` 6, `close` 11, `kind` 13. A wait added in the middle shifts
            // every case after it, and the range check before the save too. AsVoidTask gives the
            // waits that carry a value the common type; the value is read from the original task
            // with Result().
            auto first =
                Async::WhenAny({AsVoidTask(enable), AsVoidTask(answers), AsVoidTask(words), AsVoidTask(skip),
                                AsVoidTask(entered), AsVoidTask(timer), tester, restart, AsVoidTask(unlock),
                                saves, content, close, AsVoidTask(ads), AsVoidTask(kind)});
            const int choice = co_await first;
            // The losing waits are ended before the choice is handled; otherwise they would still
            // be listening when the next pass starts its own.
            pass.Cancel();
            pass.Release();
            CheatModule::CheatState& s = *settings;
            switch (choice) {
                case 0:
                    s.isCheatModeEnabled = enable.Result();
                    view->UpdateView(s, gameState);
                    break;
                case 1:
                    s.showQuestionAswhers = answers.Result();
                    break;
                case 2:
                    s.showGridWords = words.Result();
                    break;
                case 3:
                    s.clickToSkipLevel = skip.Result();
                    break;
                case 4:
                    s.showEnterWordWords = entered.Result();
                    break;
                case 5:
                    s.skipMissionTimer = timer.Result();
                    break;
                case 6: {
                    // This takes the outer token, since the pass's own token is already cancelled
                    // here.
                    auto run = RunQuestionTester(token);
                    co_await run;
                    break;
                }
                case 7:
                    // The route is only requested, not awaited; clearing `open` ends the loop so
                    // that the panel is disposed.
                    open = false;
                    Services::GetService<IRouter>()->RouteTo<InitialLoadingController>();
                    break;
                case 8: {
                    // Text that is not a number changes nothing and the panel keeps waiting: "12"
                    // unlocks the levels below 12, "abc" none.
                    const std::optional<int> levelNum = Engine::TryParseInt(unlock.Result());
                    if (!levelNum) break;
                    auto change = states->ModifyStateAsync(
                        [number = *levelNum](GameState& state) { UnlockLevelsBelow(state, number); });
                    co_await change;
                    Debug::Log(fmt::format("[CheatModuleController] Levels below {0} unlocked", *levelNum));
                    break;
                }
                case 9: {
                    auto clear = states->DeleteStateAsync();
                    co_await clear;
                    // `gameState` still points to the object loaded before the deletion, so the
                    // state is loaded again and the panel refilled from the new one.
                    auto reload = states->LoadStateAsync();
                    gameState = co_await reload;
                    view->UpdateView(s, gameState);
                    Debug::Log("[CheatModuleController] Saves cleared");
                    break;
                }
                case 10: {
                    auto clear = ClearDownloadedContent();
                    co_await clear;
                    break;
                }
                case 11:
                    open = false;
                    break;
                case 12: {
                    // `option` tells which of the three values belongs to this answer: 0 the
                    // status switch, 1 the pre-show switch, 2 the mode. Only that one is
                    // dereferenced.
                    const auto& [option, status, preShow, mode] = ads.Result();
                    if (option == 0) s.displayAdsStatus = *status;
                    if (option == 1) s.preShowInfo = *preShow;
                    if (option == 2) s.adsMode = *mode;
                    auto save = SaveSettings(s);
                    co_await save;
                    auto shown = ShowAdViews(s, token);
                    co_await shown;
                    // The settings were already stored above, before the ad views came up, so this
                    // goes past the common save straight to the next pass.
                    continue;
                }
                case 13:
                    s.currentAchievement = kind.Result();
                    view->SelectAchievementType(s.currentAchievement);
                    break;
                default:
                    break;
            }
            // Cases 0 to 5 and 13 are the ones that change a setting and leave saving to this
            // point; 6 to 11 change no setting.
            if (choice <= 5 || choice == 13) {
                auto save = SaveSettings(s);
                co_await save;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Dispose comes before the rethrow, so the panel is gone by the time the caller sees the
    // failure.
    if (auto* shown = view.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
