/*
 * Drives the bar above the game: score, countdown, hint, confetti and the three bonus buttons.
 * Init turns on the following of score and timer, Update then polls the shared data each time it
 * runs and redraws only what changed, and Dispose turns the following off. Timer values pass
 * through SetTimer for the digits, tilt and sound, and through SetTimerVisibility for the show and
 * hide animation. Each bonus method forwards to a TopViewBonus, which shows itself, waits for a
 * press and cleans up after it.
 */
#include "game/UI/Views/TopView.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/tween/SceneTweens.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

using ShowOrHide = ShowHideAnimation::ShowOrHide;

void SetOn(const Engine::Ref<Engine::SceneObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

// Turns a cancelled wait into a normal finish, so the caller's lines after the await still run.
Task<void> Quietly(Task<void> task) {
    const auto cancelled = Async::SuppressCancellationThrow(std::move(task));
    co_await cancelled;
}

}  // namespace

// Bonus buttons.

void TopViewBonus::Play(ShowOrHide action) {
    // Prefers the animation and falls back to switching the button's object directly. In the
    // fallback, anything other than Show hides it.
    if (auto* animation = showHide.Get()) {
        animation->SetCurrentAction(action);
        animation->Play();
    } else if (auto* b = button.Get()) {
        b->Owner().SetActive(action == ShowOrHide::Show);
    }
}

bool TopViewBonus::IsPulsing() const {
    return pulse_->IsActive();
}

void TopViewBonus::StartPulse() {
    auto* b = button.Get();
    if (b == nullptr) return;
    auto& transform = b->Owner().GetTransform();
    // One round shrinks the button to 0.9 and brings it back to 1.0, 0.75 seconds each way, so a
    // pulse takes 1.5 seconds and repeats until killed. The id is what lets StopPulse and
    // OnDestroy find it.
    auto sequence = Tweens::NewSequence();
    auto in = Engine::TweenScale(transform, 0.9f, 0.75);
    in.SetEase(Ease::OutElastic);
    auto out = Engine::TweenScale(transform, 1.0f, 0.75);
    out.SetEase(Ease::OutElastic);
    sequence.Append(in).Append(out).SetLoops(-1).SetId(this);
    *pulse_ = sequence;
}

void TopViewBonus::StopPulse() {
    Tweens::Kill(this);
    pulse_->Kill();
    // The pulse can be stopped at any point between the two sizes, so the scale has to be put back
    // to 1.
    if (auto* b = button.Get()) b->Owner().GetTransform().SetLocalScale({1, 1, 1});
}

Task<void> TopViewBonus::OnBonusAsync(int amount, bool interactable, bool isUnlimited,
                                      CancellationToken token, CancellationToken parentToken) {
    if (auto* label = text.Get()) label->SetText(amount <= 0 ? std::string("+") : std::to_string(amount));
    SetOn(amountGroup, !isUnlimited);
    // A button that cannot be used is hidden, unless it already is, and the task then stays
    // pending until its token is cancelled. It must not finish by itself, as that would look like
    // a press.
    if (!interactable) {
        if (auto* animation = showHide.Get();
            animation == nullptr || animation->CurrentState() != ShowOrHide::Hide)
            Play(ShowOrHide::Hide);
        const auto never = CancellationOf(token);
        co_await never;
        co_return;
    }
    // Any running animation is stopped before its state is examined, and Show is played only if
    // the button is not already in that state.
    if (auto* animation = showHide.Get()) animation->Stop();
    if (auto* animation = showHide.Get();
        animation == nullptr || animation->CurrentState() != ShowOrHide::Show)
        Play(ShowOrHide::Show);
    if (isUnlimited) StartPulse();
    // Cancellation is swallowed here because the pulse must be stopped after a cancelled wait just
    // as after a click.
    const auto click = Quietly(ButtonExtensions::OnClickAsync(button, token));
    co_await click;
    if (isUnlimited) StopPulse();
    // The button is hidden only when the outer token is cancelled. If just its own token was
    // cancelled, it stays visible for a later call to take over.
    if (parentToken.IsCancellationRequested()) Play(ShowOrHide::Hide);
}

void TopViewBonus::OnDestroy() {
    Tweens::Kill(this);
}

// The bar.

void TopView::Init() {
    // The base part is set up first here and torn down last in Dispose.
    View::Init();
    following_->score = true;
    // Forgetting the last score makes the next Update write the label even if the score is 0.
    following_->lastScore.reset();
    // The countdown starts from rest; the display follows it from the next frame.
    SharedData::Get<GameplayTimerContainer>()->Value().Stop();
    following_->timer = true;
    following_->lastTimer.reset();
    SetOn(step1View, false);
    SetOn(step2View, false);
    SetTimerVisibility(false);
    if (auto* animation = timerAnimation.Get()) animation->SetHalo(false);
    if (auto* group = hintGroup.Get()) group->SetAlpha(0.0f);
}

void TopView::Dispose() {
    // Both flags go down first, so a later Update no longer touches the labels.
    following_->score = false;
    following_->timer = false;
    SetTimerVisibility(false);
    if (auto* animation = timerAnimation.Get()) animation->SetHalo(false);
    View::Dispose();
}

void TopView::Update() {
    if (following_->score) {
        const int score = SharedData::Get<LevelSharedData>()->Score;
        // An empty lastScore differs from every number, so the first pass after Init writes the
        // label; after that, equal scores cost no text update.
        if (following_->lastScore != score) {
            following_->lastScore = score;
            if (auto* label = points.Get()) label->SetText(std::to_string(score));
        }
    }
    if (following_->timer) {
        auto countdown = SharedData::Get<GameplayTimerContainer>();
        const std::optional<float> value = countdown->Value().Value();
        // lastTimer is an optional inside an optional: the outer one is empty until a value has
        // been seen, the inner one is empty when the countdown has no value. Both cases have to be
        // told apart, or a countdown without a value would not be drawn the first time.
        if (!following_->lastTimer || *following_->lastTimer != value) {
            following_->lastTimer = value;
            // During a freeze the digits and the visibility stay as they were.
            if (!countdown->freezeTimerState()) {
                SetTimer(value.value_or(0.0f));
                SetTimerVisibility(
                    LevelViewRules::CountdownSchedule::Visible(value, countdown->HideTimerAboveValue()));
            }
        }
    }
}

void TopView::SetLevelLabel(int levelNumber) {
    if (auto* label = level.Get()) label->SetText("NV " + std::to_string(levelNumber));
}

void TopView::DisplayForStep1() {
    SetOn(step1View, true);
    SetOn(step2View, false);
}

void TopView::DisplayForStep1Vexo() {
    SetOn(step1View, false);
    SetOn(step2View, false);
}

void TopView::DisplayForStep2(const std::string& theme) {
    SetOn(step1View, false);
    SetOn(step2View, true);
    std::string shown = theme;
    // Quotation marks are removed from a copy, so a theme given as "Sea" with its quotes is shown
    // as Sea and the caller's string is unchanged.
    std::erase(shown, '"');
    if (auto* label = step2ThemeText.Get()) label->SetText(shown);
}

void TopView::SetTimer(float value) {
    AnimationGameplayTimer* animation = timerAnimation.Get();
    // The schedule needs the second stored at the last tilt to decide on the next one. A
    // visibility not yet set counts as hidden.
    const auto frame = schedule_->Next(value, timerVisibility_->value_or(false),
                                       animation != nullptr ? animation->IntTime : std::nullopt);
    if (animation != nullptr) {
        // Above 10 seconds the halo is off. From 10 down, a frame that asks for a flip stores its
        // second, reverses the tilt and lights the halo; other frames leave the pose alone.
        if (frame.seconds > 10) {
            animation->SetHalo(false);
        } else if (frame.flipTilt) {
            animation->IntTime = frame.seconds;
            animation->SetIsTilted(!animation->IsTilted());
            animation->SetHalo(true);
        }
    }
    // A beep still playing is not started again, since several updates can fall within the same
    // second.
    if (!frame.beep.empty() && !Sound::IsPlaying(frame.beep)) Sound::Play(frame.beep);
    if (auto* label = timer.Get()) label->SetText(std::to_string(frame.seconds));
}

void TopView::SetTimerVisibility(bool value) {
    ShowHideAnimation* animation = showHideTimer.Get();
    if (animation == nullptr) return;
    // The first call plays whatever the value is, because no visibility is known yet. Repeating
    // the same value afterwards does not restart the animation.
    if (!*timerVisibility_ || **timerVisibility_ != value) {
        *timerVisibility_ = value;
        animation->SetCurrentAction(value ? ShowOrHide::Show : ShowOrHide::Hide);
        animation->Play();
    }
    // Runs on every call with false, even when the timer was already hidden.
    if (!value)
        if (auto* pose = timerAnimation.Get()) pose->Stop();
}

Task<void> TopView::ShowHint(bool isVexo, bool isLoop, CancellationToken token) {
    if (auto* label = hintText.Get()) {
        const auto localization = Services::GetService<ILocalizationService>();
        label->SetText(localization->GetText(isVexo ? "STEP1_SELECT_WORD_WITHOUT_DEFINITION"
                                                    : "STEP1_SELECT_WORD_WITH_DEFINITION"));
    }
    // One round is a 3.3 second pause, a 0.5 second fade in, 3 seconds of display and a 0.5 second
    // fade out, so a looping hint comes back about every 7.3 seconds, plus however long a freeze
    // holds it up.
    do {
        const auto pause = Async::DelayMilliseconds(3300, token);
        co_await pause;
        // The hint does not appear while the timer is frozen; the round goes on once the freeze
        // ends.
        const auto frozen =
            Async::WaitWhile([] { return SharedData::Get<GameplayTimerContainer>()->freezeTimerState(); });
        co_await frozen;
        Engine::CanvasGroup* group = hintGroup.Get();
        if (group == nullptr) break;
        auto sequence = Tweens::NewSequence();
        auto in = Engine::TweenAlpha(*group, 1.0f, 0.5);
        in.SetEase(Ease::Linear);
        auto out = Engine::TweenAlpha(*group, 0.0f, 0.5);
        out.SetEase(Ease::Linear);
        sequence.Append(in).AppendInterval(3.0).Append(out);
        // The callback keeps a reference instead of the raw pointer, as the group may be gone when
        // the sequence completes.
        Engine::Ref<Engine::CanvasGroup> ref(group);
        sequence.OnComplete([ref] {
            if (auto* g = ref.Get()) g->SetAlpha(0.0f);
        });
        const auto shown = sequence.AwaitCompletion(token);
        co_await shown;
    } while (isLoop);
    // A hint shown once, or one without a group, still keeps the task open until the token is
    // cancelled, so its end does not signal anything to the caller.
    const auto rest = CancellationOf(token);
    co_await rest;
}

Task<void> TopView::ShootConfettis(CancellationToken token) {
    Engine::CanvasGroup* group = confettiGroup.Get();
    if (group != nullptr) group->SetAlpha(1.0f);
    if (auto* particles = confettiPs.Get()) {
        // Ends the delayed switch-off of an earlier shot. Without this, a second shot 3 seconds
        // after the first would be turned off by the old timer after only 1 second.
        Tweens::Kill(particles);
        particles->Owner().SetActive(true);
        particles->Play();
        Engine::Ref<Engine::ParticleSystem> ref(particles);
        auto sequence = Tweens::NewSequence();
        // This timer is not awaited and does not depend on the token, so the particles are
        // switched off even if the wait below is cancelled. At 4 seconds it falls just after the
        // fade, which ends at 2.8 + 1.0 = 3.8.
        sequence.AppendInterval(4.0);
        sequence.AppendCallback([ref] {
            if (auto* p = ref.Get()) p->Owner().SetActive(false);
        });
        sequence.SetId(particles);
    }
    const auto pause = Async::DelayMilliseconds(2800, token);
    co_await pause;
    // The group is looked up again because it may have been destroyed during the pause.
    if (group == nullptr || confettiGroup.Get() == nullptr) co_return;
    auto fade = Engine::TweenAlpha(*confettiGroup.Get(), 0.0f, 1.0);
    fade.SetEase(Ease::Linear);
    const auto faded = fade.AwaitCompletion(token);
    co_await faded;
}

Task<void> TopView::OnDefinitionAsync(int amount, bool interactable, bool isUnlimited,
                                      CancellationToken token, CancellationToken parentToken) {
    if (auto* bonus = definition.Get())
        return bonus->OnBonusAsync(amount, interactable, isUnlimited, token, parentToken);
    // Without this button the task waits for its token, just as an unusable bonus does, so a
    // missing button is not taken for a press.
    return CancellationOf(token);
}

Task<void> TopView::OnLetterAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                  CancellationToken parentToken) {
    if (auto* bonus = letter.Get())
        return bonus->OnBonusAsync(amount, interactable, isUnlimited, token, parentToken);
    // A missing letter button gives the same pending task.
    return CancellationOf(token);
}

Task<void> TopView::OnBombAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                CancellationToken parentToken) {
    if (auto* bonus = bomb.Get())
        return bonus->OnBonusAsync(amount, interactable, isUnlimited, token, parentToken);
    // The bomb button follows the same rule, so callers can await all three bonuses without
    // checking which ones the template has.
    return CancellationOf(token);
}

}  // namespace Vexo
