/*
 * Builds the settings overlay, keeps its state and carries its switches through to the stored
 * GameState and the sound system. InitAsync starts BuildAsync, which spawns the view, fills the
 * switches and subscribes to them; a toggle then goes through SwitchMusic or SwitchSound into
 * SwitchAsync. visible_ and expanded_ record requests even while there is no view, and BuildAsync
 * applies them at its end. Dispose resets this state so that InitAsync can build again.
 */
#include "game/UI/Modules/SettingsModule.h"

#include <exception>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/GameState.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

Task<void> SettingsModule::InitAsync() {
    if (isInited_) return Task<void>::CompletedTask();
    // Set before anything is awaited: a second call during the build returns at once.
    isInited_ = true;
    // BuildAsync is static and takes the shared pointer by value, so its coroutine frame keeps the
    // module alive while the build is suspended.
    return BuildAsync(SharedData::Get<SettingsModule>());
}

Task<void> SettingsModule::BuildAsync(std::shared_ptr<SettingsModule> self) {
    if constexpr (Debug::isDebugBuild) Debug::Log("[SettingsModule] InitAsync");
    auto spawn = Spawner::SpawnAsync<SettingsModuleView>();
    Engine::Ref<SettingsModuleView> spawned = co_await spawn;
    auto* view = spawned.Get();
    if (view == nullptr) co_return;
    if (!self->isInited_) {
        // Torn down while the view was being spawned.
        view->Dispose();
        co_return;
    }
    self->view_ = spawned;
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const std::shared_ptr<GameState> state = co_await load;
    {
        // The switches take the stored values silently: no click, no write.
        DisposableAction muted = Services::GetService<ISoundSystem>()->MuteSoundsScope();
        // The mute is disposed on both paths, so a throw while a switch is being set does not
        // leave it in force.
        try {
            if (auto* music = view->Music()) music->SetIsOn(state->GamePreferences.MusicEnabled);
            if (auto* sound = view->Sound()) sound->SetIsOn(state->GamePreferences.SoundFxEnabled);
        } catch (...) {
            muted.Dispose();
            throw;
        }
        muted.Dispose();
    }
    // Subscribed only after the stored values are in, so that filling the switches does not call
    // SwitchMusic or SwitchSound.
    if (auto* music = view->Music())
        self->musicSubscription_ = music->OnValueChanged.Subscribe(
            [](bool value) { SharedData::Get<SettingsModule>()->SwitchMusic(value); });
    if (auto* sound = view->Sound())
        self->soundSubscription_ = sound->OnValueChanged.Subscribe(
            [](bool value) { SharedData::Get<SettingsModule>()->SwitchSound(value); });
    self->AttachNavigation(*view);
    // The spawner has shown the overlay; what was asked while it was being built comes now.
    if (!self->visible_) {
        self->ApplyVisibility();
    } else if (self->expanded_) {
        // SetExpanded had no toggle to set before the view existed and left only the flag, so it
        // is repeated now.
        self->SetExpanded(true);
    }
}

void SettingsModule::Unsubscribe() {
    auto* view = view_.Get();
    if (view == nullptr) return;
    if (auto* music = view->Music(); music != nullptr && musicSubscription_ != 0)
        music->OnValueChanged.Unsubscribe(musicSubscription_);
    if (auto* sound = view->Sound(); sound != nullptr && soundSubscription_ != 0)
        sound->OnValueChanged.Unsubscribe(soundSubscription_);
    musicSubscription_ = soundSubscription_ = 0;
    DetachNavigation(*view);
}

// Unsubscribe and SetVisible reach the widgets through view_, so both run before it is cleared.
// Clearing isInited_ also tells a BuildAsync still waiting for its view to dispose of that view.
void SettingsModule::Dispose() {
    Unsubscribe();
    SetVisible(false);
    if (auto* view = view_.Get()) view->Dispose();
    view_ = {};
    isInited_ = false;
    // The next overlay comes up shown, as the spawner shows it.
    visible_ = true;
}

void SettingsModule::SetVisible(bool flag) {
    visible_ = flag;
    // Hiding forgets the open panel, so the next show comes up collapsed.
    if (!flag) expanded_ = false;
    ApplyVisibility();
}

void SettingsModule::ApplyVisibility() {
    auto* view = view_.Get();
    if (view == nullptr) return;
    if (!visible_) {
        for (auto* animation : view->Owner().GetComponentsInChildren<ScriptableAnimation>(true))
            animation->Stop();
    }
    if (auto* open = view->OpenSettings()) open->SetIsOn(expanded_);
    auto* animation = view->GetCanvasAnimation();
    if (animation == nullptr) return;
    // The show or hide is started but not awaited: the caller goes on while it plays.
    Async::Forget(visible_ ? animation->AfterCanvasEnabled() : animation->BeforeCanvasDisabled(), Name);
}

void SettingsModule::SetExpanded(bool flag) {
    expanded_ = flag;
    if (auto* view = view_.Get())
        if (auto* open = view->OpenSettings()) open->SetIsOn(flag);
}

// The scope sets a plain flag and keeps no count: with two scopes open, disposing either one shows
// the overlay.
DisposableAction SettingsModule::HideScoped() {
    return DisposableAction::Scope([] { SharedData::Get<SettingsModule>()->SetVisible(false); },
                                   [] { SharedData::Get<SettingsModule>()->SetVisible(true); });
}

CancellationToken SettingsModule::GetCancellationToken() {
    if (!cts_) cts_.emplace();
    return cts_->Token();
}

void SettingsModule::CancelScreen() {
    if (!cts_) return;
    // cts_ is emptied before Cancel, so code that runs because of the cancellation and asks for a
    // token gets a fresh one, not the one being cancelled.
    CancellationSource ended = *cts_;
    cts_.reset();
    ended.Cancel();
    ended.Release();
}

void SettingsModule::SwitchMusic(bool value) {
    Async::Forget(SwitchAsync(true, value), Name);
}

void SettingsModule::SwitchSound(bool value) {
    Async::Forget(SwitchAsync(false, value), Name);
}

Task<void> SettingsModule::SwitchAsync(bool music, bool value) {
    const auto provider = Services::GetService<IGameStateProvider>();
    auto load = provider->LoadStateAsync();
    const std::shared_ptr<GameState> state = co_await load;
    // A reference into the loaded state, so the assignment below changes the very object that is
    // saved.
    bool& stored = music ? state->GamePreferences.MusicEnabled : state->GamePreferences.SoundFxEnabled;
    if (stored == value) co_return;
    stored = value;
    const auto sound = Services::GetService<ISoundSystem>();
    if (music) {
        sound->SwitchMusic(value);
    } else {
        sound->SwitchSound(value);
    }
    Async::Forget(provider->SaveStateAsync(state), Name);
    // Asked for after the switch, so the sound system already has the new setting when the click
    // comes.
    sound->PlayClick();
}

}  // namespace Vexo
