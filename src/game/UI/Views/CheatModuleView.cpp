/*
 * Drives the developers' cheat panel. Toggles and most action buttons are offered as tasks that
 * outside code awaits, while the level stepper, the panel switches and the achievement editor are
 * handled here by the click handlers that Init hooks and Dispose removes. UpdateView copies a
 * cheat state into the controls and supplies the game state that stored progress is read from.
 * Added progress gathers per achievement kind and reaches AchievementsModule only when applied.
 * The ads-mode and achievement-kind buttons raise the view's own events, which NextOf turns into
 * tasks.
 */
#include "game/UI/Views/CheatModuleView.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Models/Achievement.h"
#include "game/Models/AchievementData.h"
#include "game/Models/GameState.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ToggleExtensions.h"
#include "game/UI/Modules/AchievementsModule.h"

namespace Vexo {

namespace {

// AchievementOptions is indexed by the value of AchievementType, so the labels and the enum must
// keep the same order and length.
constexpr int AchievementKinds = static_cast<int>(std::size(CheatModuleView::AchievementOptions));
constexpr int HighestLevel = 9999;

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (auto* shown = label.Get()) shown->SetText(text);
}

void Click(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (auto* target = button.Get()) target->OnClick.Subscribe(std::move(action));
}

// Clears the button's whole click event, not just the handler added by Click.
void Unhook(const Engine::Ref<Engine::Button>& button) {
    if (auto* target = button.Get()) target->OnClick.Clear();
}

// The next value of one of the view's own events. The view is held by handle: a wait that
// outlives it only ends.
template <class T>
Task<T> NextOf(Engine::Ref<CheatModuleView> view, Engine::Event<T> CheatModuleView::*event,
               CancellationToken token) {
    // Shared by the event handler and the cancel callback, which keep it alive until one of them
    // ends the wait.
    struct Wait {
        TaskCompletionSource<T> done;
        Engine::Ref<CheatModuleView> view;
        Engine::Event<T> CheatModuleView::*event = nullptr;
        typename Engine::Event<T>::Subscription subscription = 0;
        Engine::CancellationRegistration registration;
        void Unsubscribe() {
            // Looked up again at each use, because the view and its event may be gone by the time
            // a cancel arrives.
            if (auto* owner = view.Get()) (owner->*event).Unsubscribe(subscription);
        }
    };
    auto wait = std::make_shared<Wait>();
    wait->view = view;
    wait->event = event;
    // With no view there is nothing to subscribe to, and only the token can end the wait.
    if (auto* owner = view.Get()) {
        wait->subscription = (owner->*event).Subscribe([wait](T value) {
            // The handler takes itself off before the result is set, so one wait yields one value
            // and code resumed by it can start a new wait with no old handler attached.
            wait->Unsubscribe();
            wait->registration.Dispose();
            wait->done.TrySetResult(value);
        });
    }
    // Registered after the subscription, so that a cancel callback has the subscription's number
    // to remove.
    wait->registration = token.Register([wait] {
        wait->Unsubscribe();
        wait->done.TrySetCanceled();
    });
    return wait->done.Task();
}

}  // namespace

// A clone starts with no run-time state.
CheatModuleView::CheatModuleView(const CheatModuleView& other)
    : TemplateComponent(other),
      enableCheats(other.enableCheats),
      showQuestionAswhers(other.showQuestionAswhers),
      showGridWords(other.showGridWords),
      clickToSkipLevel(other.clickToSkipLevel),
      showEnterWordWords(other.showEnterWordWords),
      skipMissionTimer(other.skipMissionTimer),
      unlockLevel(other.unlockLevel),
      unlockLevelLess(other.unlockLevelLess),
      unlockLevelMore(other.unlockLevelMore),
      applyUnlockLevel(other.applyUnlockLevel),
      clearSaves(other.clearSaves),
      clearContent(other.clearContent),
      restart(other.restart),
      close(other.close),
      questionTester(other.questionTester),
      adsPanelButton(other.adsPanelButton),
      adsPanel(other.adsPanel),
      adsDeviceId(other.adsDeviceId),
      displayAdsStatus(other.displayAdsStatus),
      preShowInfo(other.preShowInfo),
      adsMode(other.adsMode),
      adsModeText(other.adsModeText),
      achievementsPanelButton(other.achievementsPanelButton),
      achievementsPanel(other.achievementsPanel),
      currentAchievementDropdown(other.currentAchievementDropdown),
      currentAchievementText(other.currentAchievementText),
      editAchievementGroup(other.editAchievementGroup),
      currentAchievementProgressText(other.currentAchievementProgressText),
      currentAchievementProgressToAddText(other.currentAchievementProgressToAddText),
      currentAchievementProgressNewText(other.currentAchievementProgressNewText),
      addOneProgress(other.addOneProgress),
      addTenProgress(other.addTenProgress),
      applyAchievements(other.applyAchievements) {}

// The handlers hold a plain pointer to this view, so they must be gone before it is; Dispose sees
// to that.
void CheatModuleView::Init() {
    View::Init();
    Click(unlockLevelLess, [this] {
        // The level stays within 1 and HighestLevel: at either end a further click only redraws
        // the same number.
        if (unlockLevelValue_ > 1) --unlockLevelValue_;
        ShowUnlockLevel();
    });
    Click(unlockLevelMore, [this] {
        if (unlockLevelValue_ < HighestLevel) ++unlockLevelValue_;
        ShowUnlockLevel();
    });
    Click(adsMode, [this] {
        // Steps through the values 0, 1 and 2 and wraps: (2 + 1) % 3 = 0. A further mode needs a
        // larger divisor here.
        adsModeValue_ = static_cast<CheatModule::AdsMode>((static_cast<int>(adsModeValue_) + 1) % 3);
        ShowAdsMode();
        // Raised last, so listeners find the value and its label already changed.
        adsModeChanged.Raise(adsModeValue_);
    });
    Click(currentAchievementDropdown, [this] {
        const auto next =
            static_cast<AchievementType>((static_cast<int>(currentAchievementType) + 1) % AchievementKinds);
        // Only announces the wanted kind. The current one stays as it is until
        // SelectAchievementType runs, which UpdateView does with the state it is given.
        achievementTypeChanged.Raise(next);
    });
    Click(adsPanelButton, [this] {
        if (auto* panel = adsPanel.Get()) panel->SetActive(!panel->ActiveSelf());
    });
    Click(achievementsPanelButton, [this] {
        if (auto* panel = achievementsPanel.Get()) panel->SetActive(!panel->ActiveSelf());
    });
    Click(addOneProgress, [this] { AddToCurrentAchievement(1); });
    Click(addTenProgress, [this] { AddToCurrentAchievement(10); });
    Click(applyAchievements, [this] { ApplyNewAchievements(); });
    ShowUnlockLevel();
    ShowAdsMode();
}

void CheatModuleView::Dispose() {
    // The same nine buttons that Init hooks. One added there must be added here as well, or its
    // handler would keep pointing at the disposed view.
    for (const auto* button :
         {&unlockLevelLess, &unlockLevelMore, &adsMode, &currentAchievementDropdown, &adsPanelButton,
          &achievementsPanelButton, &addOneProgress, &addTenProgress, &applyAchievements})
        Unhook(*button);
    View::Dispose();
}

// This label is also the source of the level that OnApplyUnlockLevelAsync returns, so its text
// must stay a bare number.
void CheatModuleView::ShowUnlockLevel() {
    SetText(unlockLevel, std::to_string(unlockLevelValue_));
}

void CheatModuleView::ShowAdsMode() {
    SetText(adsModeText, std::string(CheatModule::ToString(adsModeValue_)));
}

// A task yields one value, so following a toggle takes a new call after each change; the same
// holds for the other toggle tasks.
Task<bool> CheatModuleView::OnEnableCheatsAsync(CancellationToken token) {
    return ToggleExtensions::OnValueChangedAsync(enableCheats, std::move(token));
}
Task<bool> CheatModuleView::OnShowQuestionAswhersAsync(CancellationToken token) {
    return ToggleExtensions::OnValueChangedAsync(showQuestionAswhers, std::move(token));
}
Task<bool> CheatModuleView::OnShowGridWordsAsync(CancellationToken token) {
    return ToggleExtensions::OnValueChangedAsync(showGridWords, std::move(token));
}
Task<bool> CheatModuleView::OnClickToSkipLevelAsync(CancellationToken token) {
    return ToggleExtensions::OnValueChangedAsync(clickToSkipLevel, std::move(token));
}
Task<bool> CheatModuleView::OnShowEnterWordWordsAsync(CancellationToken token) {
    return ToggleExtensions::OnValueChangedAsync(showEnterWordWords, std::move(token));
}
Task<bool> CheatModuleView::OnSkipMissionTimerAsync(CancellationToken token) {
    return ToggleExtensions::OnValueChangedAsync(skipMissionTimer, std::move(token));
}
Task<void> CheatModuleView::OnQuestionTesterAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(questionTester, std::move(token));
}
Task<void> CheatModuleView::OnRestartAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(restart, std::move(token));
}
Task<std::string> CheatModuleView::OnApplyUnlockLevelAsync(CancellationToken token) {
    auto click = ButtonExtensions::OnClickAsync(applyUnlockLevel, std::move(token));
    co_await click;
    // Read after the click, so steps made while waiting count: shown at 5 and raised twice, it
    // returns "7". Without the label the result is an empty string, which the caller has to
    // expect.
    auto* field = unlockLevel.Get();
    co_return field ? field->GetText() : std::string();
}
Task<void> CheatModuleView::OnClearSavesAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(clearSaves, std::move(token));
}
Task<void> CheatModuleView::OnClearContentAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(clearContent, std::move(token));
}
Task<void> CheatModuleView::OnCloseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(close, std::move(token));
}

Task<CheatModuleView::AdsFeature> CheatModuleView::OnAdsFeatureAsync(CancellationToken token) {
    // Tied to the caller's token, yet cancelled on its own below, so the waits can be ended
    // without touching the caller's token.
    CancellationSource either(token);
    auto status = ToggleExtensions::OnValueChangedAsync(displayAdsStatus, either.Token());
    auto preShow = ToggleExtensions::OnValueChangedAsync(preShowInfo, either.Token());
    auto mode = NextOf(Engine::Ref<CheatModuleView>(this), &CheatModuleView::adsModeChanged, either.Token());
    // The order in this list fixes the index returned: 0 for the status toggle, 1 for the pre-show
    // toggle, 2 for the mode.
    auto first = Async::WhenAny({AsVoidTask(status), AsVoidTask(preShow), AsVoidTask(mode)});
    std::exception_ptr failure;
    // The index says which one of the three optionals is filled; switching the status display on
    // gives {0, true, none, none}.
    AdsFeature result{-1, std::nullopt, std::nullopt, std::nullopt};
    try {
        const int index = co_await first;
        std::get<0>(result) = index;
        if (index == 0) std::get<1>(result) = status.Result();
        if (index == 1) std::get<2>(result) = preShow.Result();
        if (index == 2) std::get<3>(result) = mode.Result();
    } catch (...) {
        // Kept rather than thrown at once, so that the clean-up below runs on failure and
        // cancellation too.
        failure = std::current_exception();
    }
    // Ends the waits that did not win; otherwise they would stay subscribed and pile up with every
    // call.
    either.Cancel();
    either.Release();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

Task<AchievementType> CheatModuleView::OnCurrentAchievementTypeChangedAsync(CancellationToken token) {
    return NextOf(Engine::Ref<CheatModuleView>(this), &CheatModuleView::achievementTypeChanged,
                  std::move(token));
}

void CheatModuleView::UpdateView(const CheatModule::CheatState& state, std::shared_ptr<GameState> gameState) {
    const std::pair<const Engine::Ref<Engine::Toggle>*, bool> options[] = {
        {&enableCheats, state.isCheatModeEnabled},       {&showQuestionAswhers, state.showQuestionAswhers},
        {&showGridWords, state.showGridWords},           {&clickToSkipLevel, state.clickToSkipLevel},
        {&showEnterWordWords, state.showEnterWordWords}, {&skipMissionTimer, state.skipMissionTimer},
        {&displayAdsStatus, state.displayAdsStatus},     {&preShowInfo, state.preShowInfo}};
    // Set without notifying, so that filling in the state does not look like a user's change to
    // the tasks waiting on these toggles.
    for (const auto& [toggle, value] : options)
        if (auto* shown = toggle->Get()) shown->SetIsOnWithoutNotify(value);
    for (const auto* button : {&adsPanelButton, &achievementsPanelButton})
        if (auto* shown = button->Get()) shown->SetInteractable(state.isCheatModeEnabled);
    // Assigned without raising adsModeChanged; the next click on the mode button steps on from
    // this value.
    adsModeValue_ = state.adsMode;
    ShowAdsMode();
    // Must come before SelectAchievementType, which reads the stored progress from it.
    currentGameState = std::move(gameState);
    SelectAchievementType(state.currentAchievement);
}

void CheatModuleView::SelectAchievementType(AchievementType type) {
    const int index = static_cast<int>(type);
    // A value outside the label table falls back to Unknown, which keeps the index below in range
    // and hides the editor.
    currentAchievementType = index >= 0 && index < AchievementKinds ? type : AchievementType::Unknown;
    SetText(currentAchievementText,
            std::string(AchievementOptions[static_cast<int>(currentAchievementType)]));
    const bool editing = currentAchievementType != AchievementType::Unknown;
    if (auto* group = editAchievementGroup.Get()) group->SetActive(editing);
    // Adding 0 leaves the pending amount alone and only redraws the three progress labels for the
    // new kind.
    if (editing) AddToCurrentAchievement(0);
}

// Built on first use with a zero for each kind, and dropped by ApplyNewAchievements.
std::map<AchievementType, int>& CheatModuleView::PendingProgress() {
    if (!achievementProgressToAdd) {
        achievementProgressToAdd.emplace();
        for (int kind = 0; kind < AchievementKinds; ++kind)
            (*achievementProgressToAdd)[static_cast<AchievementType>(kind)] = 0;
    }
    return *achievementProgressToAdd;
}

std::optional<int> CheatModuleView::StoredProgress(AchievementType type) const {
    const auto achievements = SharedData::Get<AchievementsModule>()->GetAchievementsByType(type);
    // No value means that the kind has no achievements or that UpdateView has not supplied a game
    // state.
    if (achievements.empty() || !currentGameState) return std::nullopt;
    // The last achievement in the kind's list stands for the whole kind.
    return currentGameState->GetAchievementProgress(achievements.back()->Id);
}

void CheatModuleView::AddToCurrentAchievement(int amount) {
    const int stored = StoredProgress(currentAchievementType).value_or(0);
    SetText(currentAchievementProgressText, fmt::format("Current Progress = {0}", stored));
    int& pending = PendingProgress()[currentAchievementType];
    // Amounts are kept per kind, so several kinds can be edited before one apply. With 5 stored, a
    // click on +1 and one on +10 show 11 to be added and 16 as the new progress.
    pending += amount;
    SetText(currentAchievementProgressToAddText, fmt::format("Progress To Be Added = {0}", pending));
    SetText(currentAchievementProgressNewText, fmt::format("New Progress = {0}", stored + pending));
}

void CheatModuleView::ApplyNewAchievements() {
    if (!achievementProgressToAdd) return;
    for (const auto& [type, amount] : *achievementProgressToAdd) {
        if (type == AchievementType::Unknown) continue;
        // Read afresh instead of taken from the labels: if progress went from 5 to 7 since they
        // were drawn, a pending 11 reports 18.
        const std::optional<int> stored = StoredProgress(type);
        if (!stored) continue;
        // Passes the new total, not the increase.
        SharedData::Get<AchievementsModule>()->ReportProgress(type, amount + *stored);
    }
    // Without the reset, a second click would add the same amounts again.
    achievementProgressToAdd.reset();
}

}  // namespace Vexo
