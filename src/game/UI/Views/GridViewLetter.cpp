/*
 * Keeps one cell's state, letter and visuals in step. State changes pass through SetState, which
 * switches the veil, highlight, label and body. The letter is stored apart from the label, so a
 * hidden cell still knows its letter and can answer drags before it is shown.
 */
#include "game/UI/Views/GridViewLetter.h"

#include "engine/tween/Tween.h"
#include "engine/world2d/ParticleSystem.h"
#include "game/Debug.h"
#include "game/Gameplay/Views/LevelViewRules.h"

namespace Vexo {

namespace {

std::string_view DirectionName(Direction direction) {
    switch (direction) {
        case Direction::Vertical:
            return "Vertical";
        case Direction::Horizontal:
            return "Horizontal";
        case Direction::Unknown:
            break;
    }
    return "Unknown";
}

void SetOn(Engine::Graphic* graphic, bool on) {
    if (graphic != nullptr) graphic->Owner().SetActive(on);
}

}  // namespace

void GridViewLetter::SetLabel(const std::string& text) {
    if (auto* text_ = label.Get()) text_->SetText(text);
}

// Highlighted and UnHighlighted touch only the highlight, so veil and label stay as the previous
// state left them. LetterShown does not switch the body on, so a cell coming from None has to pass
// through Active first.
void GridViewLetter::SetState(CellState state) {
    state_ = state;
    switch (state) {
        case CellState::None:
            SetLabel({});
            SetOn(filter.Get(), true);
            SetOn(highlight.Get(), false);
            if (auto* body = container.Get()) body->SetActive(false);
            break;
        case CellState::Active:
            SetLabel({});
            if (auto* body = container.Get()) body->SetActive(true);
            SetOn(highlight.Get(), false);
            SetOn(filter.Get(), true);
            break;
        case CellState::LetterShown:
            SetOn(filter.Get(), false);
            SetLabel(letter_);
            SetOn(highlight.Get(), false);
            break;
        case CellState::Highlighted:
            SetOn(highlight.Get(), true);
            break;
        case CellState::UnHighlighted:
            SetOn(highlight.Get(), false);
            break;
    }
}

void GridViewLetter::Activate(std::string letter) {
    // A leading NUL counts as no letter, which makes OnDrag ignore the cell.
    letter_ = letter.empty() || letter.front() == '\0' ? std::string() : std::move(letter);
    SetState(CellState::Active);
}

void GridViewLetter::Highlight() {
    // A shown letter or an empty cell refuses the highlight.
    if (state_ == CellState::Active || state_ == CellState::UnHighlighted) SetState(CellState::Highlighted);
}

void GridViewLetter::UnHighlight() {
    if (state_ == CellState::Highlighted) SetState(CellState::UnHighlighted);
}

void GridViewLetter::PlaySparkleEffect() {
    Debug::Log("[" + Owner().Name() + "] (PlaySparkleEffect)");
    Engine::SceneObject* sparkle = ps.Get();
    if (sparkle == nullptr) return;
    // Drops the pending switch-off of an earlier sparkle. Replayed after 1.5 seconds, the effect
    // ends at 3.7 and is not cut at 2.2.
    Tweens::Kill(sparkle);
    sparkle->SetActive(true);
    if (auto* particles = sparkle->GetComponent<Engine::ParticleSystem>()) particles->Play();
    Engine::Ref<Engine::SceneObject> target(sparkle);
    auto sequence = Tweens::NewSequence();
    sequence.AppendInterval(SparkleSeconds);
    sequence.AppendCallback([target] {
        if (auto* object = target.Get()) object->SetActive(false);
    });
    sequence.SetId(sparkle);
}

void GridViewLetter::OnDrag(Engine::PointerEventData& event) {
    if (letter_.empty()) return;
    const auto direction = LevelViewRules::SwipeDirection(event.delta.x, event.delta.y);
    // No direction means the delta did not count as a swipe. Each drag event is judged alone, so
    // one gesture can raise several swipes.
    if (!direction) return;
    Debug::Log("[" + Owner().Name() + "] (OnSwipe.Invoke(" + std::string(DirectionName(*direction)) + ")");
    onSwipe_.Raise(*direction);
}

void GridViewLetter::OnDestroy() {
    // The sequence carries the sparkle object as its id, so the same pointer finds it here.
    if (auto* sparkle = ps.Get()) Tweens::Kill(sparkle);
    onSwipe_.Clear();
}

}  // namespace Vexo
