/*
 * Shows the stock of questions held in the game state and keeps it current. OnEnable subscribes to
 * saves and starts two detached tasks, one that loads the state for the first display and one that
 * starts the refill timer; both check a shared flag after their wait, so OnDisable can silence
 * them. Update moves the timer only once the second task has reported back.
 */
#include "game/UI/Views/QuestionsLabel.h"

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameState.h"

namespace Vexo {
namespace {

Task<void> LoadAndShow(std::shared_ptr<IGameStateProvider> provider, Engine::Ref<Engine::Component> self,
                       std::shared_ptr<bool> enabled) {
    const auto load = provider->LoadStateAsync();
    const auto state = co_await load;
    // The flag covers a label that was disabled during the wait and the reference one that was
    // destroyed, so a late load touches neither.
    if (*enabled && self)
        if (auto* label = dynamic_cast<QuestionsLabel*>(self.Get())) label->UpdateLabel(*state);
}

Task<void> StartRefillClock(Engine::Ref<Engine::Component> self, std::shared_ptr<bool> enabled) {
    const auto init = SharedData::Get<QuestionsTimer>()->InitAsync();
    co_await init;
    if (*enabled && self)
        if (auto* label = dynamic_cast<QuestionsLabel*>(self.Get())) label->OnRefillClockReady();
}

}  // namespace

void QuestionsLabel::OnEnable() {
    if (!text) text = GetComponent<Engine::Text>();
    *enabled_ = true;
    gameStateProvider_ = Services::GetService<IGameStateProvider>();
    onSave_ = gameStateProvider_->OnSave().Subscribe([this](const std::shared_ptr<GameState>& state) {
        if (state) UpdateLabel(*state);
    });
    Async::Forget(LoadAndShow(gameStateProvider_, Engine::Ref<Engine::Component>(this), enabled_), Name);
    Async::Forget(StartRefillClock(Engine::Ref<Engine::Component>(this), enabled_), Name);
}

void QuestionsLabel::OnDisable() {
    *enabled_ = false;
    // The next enable gets a fresh flag: if the old one were set to true again, a task still
    // pending from the previous period would pass its check.
    enabled_ = std::make_shared<bool>(false);
    if (gameStateProvider_ && onSave_) gameStateProvider_->OnSave().Unsubscribe(*onSave_);
    onSave_.reset();
    questionTimerListener_ = false;
}

void QuestionsLabel::OnRefillClockReady() {
    questionTimerListener_ = true;
}

void QuestionsLabel::Update() {
    if (questionTimerListener_) SharedData::Get<QuestionsTimer>()->UpdateState();
}

void QuestionsLabel::UpdateLabel(GameState& state) {
    const int stock = state.Questions();
    if (auto* label = text.Get()) label->SetText(ToText(stock));
    if (auto* plus = plusQuestions.Get()) plus->SetActive(stock == 0);
}

}  // namespace Vexo
