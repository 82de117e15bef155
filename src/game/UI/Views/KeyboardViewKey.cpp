/*
 * Drives the look and usability of one keyboard key. The public calls compare the key's label with
 * the letters they are given, and a key that is concerned goes through SetCurrentState and then
 * Hold. SetCurrentState applies the visuals at once and starts the tweens, while Hold only decides
 * how long the caller waits. The tweens are not awaited, so the next state change or the
 * destruction of the key has to kill them.
 */
#include "game/UI/Views/KeyboardViewKey.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/SceneTweens.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

bool Holds(const std::vector<std::string>& collection, const std::string& letter) {
    return std::find(collection.begin(), collection.end(), letter) != collection.end();
}

}  // namespace

// The time a caller waits after the state is set. A state with 0 completes immediately.
int KeyboardViewKey::HoldMilliseconds(State state) {
    switch (state) {
        case State::Correct:
            return 1600;
        case State::BlownUp:
            return 500;
        case State::Idle:
        case State::Incorrect:
        case State::Disabled:
            break;
    }
    return 0;
}

// The label is the key's only record of its letter, so changing the text changes what the key
// matches. It stays readable while the label is hidden in the blown-up state.
std::string KeyboardViewKey::Letter() const {
    const auto* label = keyText.Get();
    return label != nullptr ? label->GetText() : std::string();
}

void KeyboardViewKey::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* face = image.Get()) face->SetSprite(sprite);
}

void KeyboardViewKey::SetCurrentState(State state) {
    *state_ = state;
    // Runs before the switch, so that BlownUp can replace this sprite with its own. Without a
    // callback the face keeps its sprite.
    if (*getSpriteForState_) ShowSprite((*getSpriteForState_)(state));
    Engine::Image* face = image.Get();
    auto setScale = [face](Engine::Vector3 scale) {
        if (face != nullptr) face->Owner().GetTransform().SetLocalScale(scale);
    };
    // The grow tween targets the transform and the blow-up sequence has this key as its id, so two
    // kills are needed. A tween left running would overwrite the new state's scale or sprite.
    if (face != nullptr) Tweens::KillTarget(&face->Owner().GetTransform());
    Tweens::Kill(this);
    switch (state) {
        case State::Idle:
            // Idle undoes what the other states leave behind: the grown or mirrored scale, the
            // blocked button and the hidden label.
            setScale({1, 1, 1});
            if (auto* b = button.Get()) b->SetInteractable(true);
            if (auto* label = keyText.Get()) label->Owner().SetActive(true);
            break;
        case State::Correct:
            // Drawn above its neighbours while it grows.
            Owner().SetAsLastSibling();
            if (face != nullptr) {
                // 1600 × 0.00075 gives 1.2 seconds, so the key reaches 1.25 times its size 0.4
                // seconds before the hold ends.
                auto grow = Engine::TweenScale(face->Owner().GetTransform(), 1.25f,
                                               HoldMilliseconds(State::Correct) * 0.00075);
                grow.SetEase(Ease::Linear);
            }
            break;
        // Only the sprite changes here, and the button stays as usable as it was.
        case State::Incorrect:
            break;
        case State::Disabled:
            if (auto* b = button.Get()) b->SetInteractable(false);
            if (auto* label = keyText.Get()) label->Owner().SetActive(true);
            break;
        case State::BlownUp: {
            // A draw of 0.5 or more flips the face along x, so that keys blown up together do not
            // all look alike.
            const bool mirrored = !(Engine::Random::Shared().Value() < 0.5f);
            setScale({mirrored ? -1.0f : 1.0f, 1, 1});
            if (auto* b = button.Get()) b->SetInteractable(false);
            if (auto* label = keyText.Get()) label->Owner().SetActive(false);
            // Without animation the key goes straight to the final sprite, with no particles.
            if (!*useBlowUpAnimation_) {
                ShowSprite(spriteBlownUpB);
                break;
            }
            ShowSprite(spriteBlownUpA);
            Engine::Ref<KeyboardViewKey> self(this);
            auto sequence = Tweens::NewSequence();
            // The first sprite shows for 0.05 seconds, then the second one and the particles take
            // over, well within the 500 ms hold.
            sequence.AppendInterval(0.05);
            sequence.AppendCallback([self] {
                auto* key = self.Get();
                if (key == nullptr) return;
                key->ShowSprite(key->spriteBlownUpB);
                if (auto* particles = key->psBlowUp.Get()) {
                    // Clears a burst that may still be running, so that Play starts from the
                    // beginning.
                    particles->Stop(true);
                    particles->Play();
                }
            });
            sequence.SetId(this);
            break;
        }
    }
}

Task<void> KeyboardViewKey::Hold(State state, CancellationToken token) {
    const int ms = HoldMilliseconds(state);
    if (ms <= 0) return Task<void>::CompletedTask();
    return Async::DelayMilliseconds(ms, std::move(token));
}

Task<void> KeyboardViewKey::SetToIdle(CancellationToken token) {
    SetCurrentState(State::Idle);
    return Hold(State::Idle, std::move(token));
}

Task<void> KeyboardViewKey::CheckAnswer(std::string userAnswer, std::string correctAnswer,
                                        CancellationToken token) {
    const std::string letter = Letter();
    // Tested before the user's answer, so a right answer, where both strings are equal, shows
    // Correct.
    if (letter == correctAnswer) {
        SetCurrentState(State::Correct);
        return Hold(State::Correct, std::move(token));
    }
    if (letter == userAnswer) {
        SetCurrentState(State::Incorrect);
        return Hold(State::Incorrect, std::move(token));
    }
    return Task<void>::CompletedTask();
}

Task<void> KeyboardViewKey::SetDisabled(std::vector<std::string> collection, CancellationToken token) {
    if (!Holds(collection, Letter())) return Task<void>::CompletedTask();
    SetCurrentState(State::Disabled);
    return Hold(State::Disabled, std::move(token));
}

Task<void> KeyboardViewKey::SetDisabledAllExcept(std::vector<std::string> collection,
                                                 CancellationToken token) {
    // The reverse of SetDisabled: listed keys keep their present state and are not enabled again.
    // An empty list disables every key asked.
    if (Holds(collection, Letter())) return Task<void>::CompletedTask();
    SetCurrentState(State::Disabled);
    return Hold(State::Disabled, std::move(token));
}

Task<void> KeyboardViewKey::SetBlownUp(std::optional<std::vector<std::string>> collection, bool withAnimation,
                                       CancellationToken token) {
    // No collection leaves the key untouched, including its animation flag.
    if (!collection) return Task<void>::CompletedTask();
    *useBlowUpAnimation_ = withAnimation;
    if (!Holds(*collection, Letter())) return Task<void>::CompletedTask();
    SetCurrentState(State::BlownUp);
    // Without animation there is nothing to wait for, so Idle's hold of 0 is used although the key
    // is in the BlownUp state.
    return Hold(withAnimation ? State::BlownUp : State::Idle, std::move(token));
}

Task<std::string> KeyboardViewKey::OnClickAsync(CancellationToken token) {
    const auto click = ButtonExtensions::OnClickAsync(button, token);
    co_await click;
    // The label is read after the click, so the result is the letter at that moment.
    co_return Letter();
}

// Stops both kinds of tween, since the grow tween works directly on the face's transform.
void KeyboardViewKey::OnDestroy() {
    Tweens::Kill(this);
    if (auto* face = image.Get()) Tweens::KillTarget(&face->Owner().GetTransform());
}

}  // namespace Vexo
