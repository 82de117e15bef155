/*
 * Joins the on-screen keys and the physical keyboard into awaitable input, and passes state
 * changes on to the keys. Physical input presses the matching button, so both sources end in the
 * same click wait. Each wait owns a cancellation source linked to the caller's token and cancels
 * it on the way out, which also removes its keyboard listener. State changes run over the keys and
 * finish when the slowest key has finished its hold.
 */
#include "game/UI/Views/KeyboardView.h"

#include "engine/async/Scheduler.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

// Keeps a physical key from pressing a button that the player could not tap at that moment.
bool Shown(const Engine::Ref<Engine::Button>& button) {
    const auto* b = button.Get();
    return b != nullptr && b->Owner().ActiveInHierarchy() && b->IsInteractable();
}

// Listens to `event` until the token is cancelled.
template <class Event, class Handler>
void ListenUntilCancelled(CancellationToken token, Event& event, Handler handler) {
    // The event is captured by reference, so it must outlive the token's registration. The
    // subscription ends only through the token, so callers have to cancel it even after a
    // successful wait.
    const auto id = event.Subscribe(std::move(handler));
    token.Register([&event, id] { event.Unsubscribe(id); });
}

}  // namespace

Engine::KeyboardInput& KeyboardView::Physical() const {
    return *physical_ != nullptr ? **physical_ : Engine::KeyboardInput::Main();
}

std::shared_ptr<Engine::Sprite> KeyboardView::SpriteOf(KeyboardViewKey::State state) const {
    for (const auto& entry : keySprites)
        if (entry.state == state) return entry.sprite;
    // A state without an entry gives null, and the key then sets that null sprite on its face.
    return nullptr;
}

KeyboardViewKey* KeyboardView::KeyOf(std::string_view letter) const {
    for (const auto& ref : keys)
        if (auto* key = ref.Get(); key != nullptr && key->Letter() == letter) return key;
    return nullptr;
}

void KeyboardView::Init() {
    View::Init();
    // The keys keep this callback, so it holds a Ref and gives no sprite once the view is gone.
    Engine::Ref<KeyboardView> self(this);
    for (auto& ref : keys) {
        KeyboardViewKey* key = ref.Get();
        if (key == nullptr) continue;
        // Has to come before SetToIdle, which asks this callback for the idle sprite.
        key->Init([self](KeyboardViewKey::State state) {
            auto* view = self.Get();
            return view != nullptr ? view->SpriteOf(state) : nullptr;
        });
        Async::Forget(key->SetToIdle(), Name);
    }
}

void KeyboardView::SetControlButtonsVisible(bool visible) {
    if (auto* group = groupControlButtons.Get()) group->SetActive(visible);
}

void KeyboardView::SetSubmitButtonVisible(bool visible) {
    if (auto* b = submit.Get()) b->Owner().SetActive(visible);
    // Skip takes the opposite visibility, so one of the two is offered at a time.
    if (auto* b = skip.Get()) b->Owner().SetActive(!visible);
}

Task<std::string> KeyboardView::OnKeyDownAsync(CancellationToken token) {
    CancellationSource race(token);
    // A physical letter presses the key of that letter, as a tap would.
    Engine::Ref<KeyboardView> self(this);
    auto& physical = Physical();
    ListenUntilCancelled(race.Token(), physical.LetterDown, [self](char letter) {
        auto* view = self.Get();
        if (view == nullptr) return;
        // The match is exact, including case, and the typed letter is a single char, so a label of
        // several bytes is not reached from here.
        if (auto* key = view->KeyOf(std::string(1, letter));
            key != nullptr && key->button.Get() != nullptr && key->button->Owner().ActiveInHierarchy())
            key->button->Press();
    });
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<KeyboardViewKey>> pressed;
    for (auto& ref : keys) {
        // Missing keys are left out of both lists, so an index into one fits the other. With keys
        // A, missing, B, a click on B gives 1, and pressed[1] is B.
        if (ref.Get() == nullptr) continue;
        buttons.push_back(ref->button);
        pressed.push_back(ref);
    }
    const auto first = ButtonExtensions::OnFirstClickAsync(std::move(buttons), race.Token());
    // The exception is kept rather than thrown at once, so that the cleanup below runs after a
    // click, a failure or a cancellation alike.
    std::exception_ptr failure;
    int winner = -1;
    try {
        winner = co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    // Ends the waits on the other buttons and removes the letter listener. Left in place, it would
    // add one more press per typed letter with each further wait.
    race.Cancel();
    race.Release();
    if (failure) std::rethrow_exception(failure);
    // A cancelled caller gets the cancellation even if a click came in first, and winner is used
    // as an index only after this check.
    token.ThrowIfCancellationRequested();
    const auto* key = pressed[static_cast<std::size_t>(winner)].Get();
    co_return key != nullptr ? key->Letter() : std::string();
}

Task<void> KeyboardView::OnCancelAsync(CancellationToken token) {
    CancellationSource wait(token);
    Engine::Ref<Engine::Button> button = cancel;
    ListenUntilCancelled(wait.Token(), Physical().BackspaceDown, [button] {
        // Checked at the moment of the key press, since the button may be shown or hidden during
        // the wait.
        if (Shown(button)) button->Press();
    });
    const auto click = ButtonExtensions::OnClickAsync(cancel, wait.Token());
    std::exception_ptr failure;
    try {
        co_await click;
    } catch (...) {
        failure = std::current_exception();
    }
    wait.Cancel();
    wait.Release();
    if (failure) std::rethrow_exception(failure);
}

Task<int> KeyboardView::OnSubmit(CancellationToken token) {
    CancellationSource race(token);
    Engine::Ref<Engine::Button> button = submit;
    ListenUntilCancelled(race.Token(), Physical().ReturnDown, [button] {
        if (Shown(button)) button->Press();
    });
    // The order of the list fixes the result: 0 for submit, 1 for skip. Return presses submit
    // alone, so with submit hidden it does nothing and skip needs a click.
    const auto first = ButtonExtensions::OnFirstClickAsync({submit, skip}, race.Token());
    std::exception_ptr failure;
    int winner = -1;
    try {
        winner = co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    race.Cancel();
    race.Release();
    if (failure) std::rethrow_exception(failure);
    co_return winner;
}

template <class Run>
Task<void> KeyboardView::OnEveryKey(Run run) {
    // Each key's call is made before this returns, so the keys have changed state even if the
    // caller has not awaited yet. That also lets the callers' lambdas capture their arguments by
    // reference.
    std::vector<Task<void>> all;
    for (auto& ref : keys)
        if (auto* key = ref.Get()) all.push_back(run(*key));
    return Async::WhenAll(std::move(all));
}

Task<void> KeyboardView::SetToIdle(CancellationToken token) {
    return OnEveryKey([&token](KeyboardViewKey& key) { return key.SetToIdle(token); });
}

Task<void> KeyboardView::ShowAnswer(std::string userAnswer, std::string correctAnswer,
                                    CancellationToken token) {
    // With answer B and correct answer A, key A shows Correct and holds for 1600 ms, B shows
    // Incorrect without a hold, and the rest stay as they are. The task therefore lasts as long as
    // A's hold.
    return OnEveryKey(
        [&](KeyboardViewKey& key) { return key.CheckAnswer(userAnswer, correctAnswer, token); });
}

Task<void> KeyboardView::SetDisabled(std::vector<std::string> symbols, CancellationToken token) {
    return OnEveryKey([&](KeyboardViewKey& key) { return key.SetDisabled(symbols, token); });
}

Task<void> KeyboardView::SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) {
    return OnEveryKey([&](KeyboardViewKey& key) { return key.SetDisabledAllExcept(symbols, token); });
}

Task<void> KeyboardView::SetBlownUpWithoutAnimation(std::vector<std::string> symbols,
                                                    CancellationToken token) {
    return OnEveryKey([&](KeyboardViewKey& key) { return key.SetBlownUp(symbols, false, token); });
}

Task<void> KeyboardView::SetBlownUp(std::vector<std::string> symbols, CancellationToken token) {
    // Played once for the whole call, however many keys blow up.
    Sound::Play("boom");
    return OnEveryKey([&](KeyboardViewKey& key) { return key.SetBlownUp(symbols, true, token); });
}

}  // namespace Vexo
