/*
 * Runs the row of letter cells for the word being typed, with its animations and its definition
 * panel. InitAsync comes first: it spawns one cell per letter into gridWord_, and the other
 * methods reach the cells through that list. Text goes in through SetLetter, which sets a cell's
 * content and state together. The animation methods build a tween sequence and finish when it
 * does. Dispose hands the cells back to the spawner and empties the list.
 */
#include "game/UI/Views/EnterWordView.h"

#include "engine/async/Scheduler.h"
#include "engine/text/Utf.h"
#include "engine/tween/SceneTweens.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"

namespace Vexo {

// Gives null for an index outside the row and for a slot InitAsync has not filled yet, so callers
// test the result instead of the range.
GridViewLetter* EnterWordView::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= gridWord_.size()) return nullptr;
    return gridWord_[static_cast<std::size_t>(index)].Get();
}

Task<void> EnterWordView::InitAsync(std::vector<char16_t> unlockedLetters) {
    if (auto* panel = definitionObj.Get()) panel->SetActive(false);
    // The panel starts at its hidden x, which gives ShowDefinition a distance to slide; y is kept.
    if (auto* panel = definitionPanel.Get())
        panel->SetAnchoredPosition({definitionHiddenX, panel->AnchoredPosition().y});
    // The slots exist before the first await, so Cell can already be asked about letters still
    // being spawned.
    gridWord_.assign(unlockedLetters.size(), {});
    const auto spawner = Services::GetService<ISpawner>();
    for (std::size_t i = 0; i < unlockedLetters.size(); ++i) {
        const auto spawn = spawner->SpawnAsync<GridViewLetter>();
        Engine::Ref<GridViewLetter> cell = co_await spawn;
        gridWord_[i] = cell;
        if (GridViewLetter* placed = cell.Get()) {
            // Without a container the cells hang directly under the view. Scale and sibling index
            // are set after the parent, since the index counts within it.
            placed->Owner().SetParent(container.Get() != nullptr ? &container->Owner() : &Owner(), false);
            placed->Owner().GetTransform().SetLocalScale({1, 1, 1});
            placed->Owner().SetSiblingIndex(static_cast<int>(i));
        }
        SetLetter(static_cast<int>(i), unlockedLetters[i]);
    }
    std::string letters;
    std::string names;
    for (std::size_t i = 0; i < unlockedLetters.size(); ++i) {
        // A NUL letter is logged as a space, keeping the two lists in step by position.
        const char16_t c = unlockedLetters[i] == u'\0' ? u' ' : unlockedLetters[i];
        letters += (i ? "; " : "") + Engine::Utf16ToUtf8(std::u16string(1, c));
        const auto* cell = gridWord_[i].Get();
        names += (i ? "; " : "") + (cell != nullptr ? cell->Owner().Name() : std::string("null"));
    }
    Debug::Log("[EnterWordView] InitAsync unlockedLetters=[" + letters + "] gridWord=[" + names + "]");
}

void EnterWordView::SetText(std::u16string text) {
    // Text shorter than the row blanks the rest: "CAT" in five cells leaves cells 3 and 4 empty.
    // Characters past the last cell are dropped.
    for (std::size_t i = 0; i < gridWord_.size(); ++i)
        SetLetter(static_cast<int>(i), i < text.size() ? text[i] : u'\0');
}

void EnterWordView::SetLetter(int index, char16_t letter) {
    GridViewLetter* cell = Cell(index);
    if (cell == nullptr) return;
    cell->Activate(letter == u'\0' ? std::string() : Engine::Utf16ToUtf8(std::u16string(1, letter)));
    cell->SetState(letter == u'\0' ? IGridViewLetter::CellState::Active
                                   : IGridViewLetter::CellState::LetterShown);
}

void EnterWordView::SparkleLetter(int index) {
    if (auto* cell = Cell(index)) cell->PlaySparkleEffect();
}

Task<void> EnterWordView::AnimateLetter(int index) {
    GridViewLetter* cell = Cell(index);
    if (cell == nullptr || cell->Owner().Children().empty()) co_return;
    // The cell's first child is moved, not the cell, so the cell keeps its own place in the row.
    auto& body = cell->Owner().Children().front()->GetTransform();
    const auto start = body.LocalPosition();
    auto sequence = Tweens::NewSequence();
    auto up = Tweens::To<float>([&body] { return body.LocalPosition().y; },
                                [&body](const float& y) {
                                    auto p = body.LocalPosition();
                                    body.SetLocalPosition({p.x, y, p.z});
                                },
                                start.y + 50.0f, 0.15);
    // The lambdas hold the child's transform by reference, so both tweens are linked to the child
    // object.
    up.SetEase(Ease::OutQuad).SetTarget(&body).SetLink(cell->Owner().Children().front());
    auto down = Tweens::To<float>([&body] { return body.LocalPosition().y; },
                                  [&body](const float& y) {
                                      auto p = body.LocalPosition();
                                      body.SetLocalPosition({p.x, y, p.z});
                                  },
                                  start.y, 0.35);
    down.SetEase(Ease::OutBounce).SetTarget(&body).SetLink(cell->Owner().Children().front());
    sequence.Append(up).Append(down);
    co_await sequence;
}

Task<void> EnterWordView::AnimateCorrect() {
    auto sequence = Tweens::NewSequence();
    for (std::size_t i = 0; i < gridWord_.size(); ++i) {
        GridViewLetter* cell = gridWord_[i].Get();
        if (cell == nullptr) continue;
        auto& transform = cell->Owner().GetTransform();
        auto bounce = Tweens::NewSequence();
        auto grow = Engine::TweenScale(transform, 1.5f, 0.2);
        grow.SetEase(Ease::OutSine);
        auto shrink = Engine::TweenScale(transform, 1.0f, 0.2);
        shrink.SetEase(Ease::InSine);
        bounce.Append(grow).Append(shrink);
        // A bounce lasts 0.4 seconds but the next starts after 0.12, so they overlap as a wave.
        // With three cells the starts are 0, 0.12 and 0.24, and the last ends at 0.64.
        sequence.Insert(static_cast<double>(i) * 0.12, bounce);
    }
    // A short rest before the caller goes on: 0.84 seconds in all for three cells.
    sequence.AppendInterval(0.2);
    co_await sequence;
}

Task<void> EnterWordView::AnimateSkip() {
    auto sequence = Tweens::NewSequence();
    for (std::size_t i = 0; i < gridWord_.size(); ++i) {
        GridViewLetter* cell = gridWord_[i].Get();
        if (cell == nullptr) continue;
        auto& transform = cell->Owner().GetTransform();
        auto wiggle = Tweens::NewSequence();
        auto out = Engine::TweenLocalRotation(transform, {0, 0, 20}, 0.32);
        out.SetEase(Ease::OutCubic);
        auto back = Engine::TweenLocalRotation(transform, {0, 0, 0}, 0.08);
        back.SetEase(Ease::Linear);
        wiggle.Append(out).Append(back);
        // The same stagger as in AnimateCorrect; here a cell turns out for 0.32 seconds and snaps
        // back in 0.08.
        sequence.Insert(static_cast<double>(i) * 0.12, wiggle);
    }
    sequence.AppendInterval(0.2);
    co_await sequence;
}

Task<void> EnterWordView::ShowDefinition(std::string description) {
    // An empty description leaves the panel as it was, hidden after InitAsync.
    if (description.empty()) co_return;
    if (auto* panel = definitionObj.Get()) panel->SetActive(true);
    if (auto* text = definitionDescription.Get()) text->SetText(description);
    Engine::RectTransform* panel = definitionPanel.Get();
    if (panel == nullptr) co_return;
    auto slide = Engine::TweenAnchorPosX(*panel, definitionShownX, definitionShowTime);
    slide.SetEase(Ease::OutQuad);
    co_await slide;
}

void EnterWordView::SetCheatWord(const std::string&) {
    if (auto* text = cheatWord.Get()) {
        text->SetText({});
        text->Owner().SetActive(false);
    }
}

void EnterWordView::Dispose() {
    if (const auto spawner = Services::GetService<ISpawner>()) {
        // Dispose cannot await, so the returns run on their own, under the view's name.
        for (auto& cell : gridWord_)
            if (cell.Get() != nullptr) Async::Forget(spawner->ReturnAsync(cell), Name);
    }
    // With the list empty, Cell gives null for any index and later letter calls do nothing.
    gridWord_.clear();
    if (auto* panel = definitionObj.Get()) panel->SetActive(false);
    View::Dispose();
}

}  // namespace Vexo
