/*
 * Deals letters onto a row of cards and turns them face up, either by a click on a card or at
 * random after a click on cancel. InitButtons builds the state in buttons_ that both waits read
 * and change, so it runs before them. An index into letterButtons is also the index into that
 * state, which decides what is turned, while the cards only show the result.
 */
#include "game/UI/Views/LetterSelectView.h"

#include "engine/async/Scheduler.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

// Empties the label as well, so that a letter from an earlier deal does not stay on the card.
void LetterSelectViewLetter::Hide() {
    if (auto* b = button.Get()) b->Owner().SetActive(true);
    if (auto* face = openedObj.Get()) face->SetActive(false);
    if (auto* label = text.Get()) label->SetText({});
}

void LetterSelectViewLetter::Open(const std::string& value) {
    if (auto* b = button.Get()) b->Owner().SetActive(false);
    if (auto* face = openedObj.Get()) face->SetActive(true);
    if (auto* label = text.Get()) label->SetText(value);
}

// Reads the face object's own active flag, so a card without that object counts as closed.
bool LetterSelectViewLetter::IsOpened() const {
    const auto* face = openedObj.Get();
    return face != nullptr && face->ActiveSelf();
}

Task<void> LetterSelectViewLetter::OnClickAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(button, std::move(token));
}

// If the state holds 6 letters for 8 cards, cards 0 to 5 are active and cards 6 and 7 are not.
void LetterSelectView::InitButtons(std::vector<std::string> letters) {
    *buttons_ = LetterSelectButtons(letters, letterButtons.size());
    for (std::size_t i = 0; i < letterButtons.size(); ++i) {
        LetterSelectViewLetter* card = letterButtons[i].Get();
        if (card == nullptr) continue;
        card->Hide();
        // A card with no letter to carry is not dealt.
        card->Owner().SetActive(i < buttons_->Letters().size());
    }
}

Task<std::string> LetterSelectView::OnLetterSelected(CancellationToken token) {
    while (true) {
        std::vector<Engine::Ref<Engine::Button>> buttons;
        // Maps a position among the clickable buttons back to its card. With cards 0 and 2 of 4
        // turned, the buttons belong to cards 1 and 3, so winner 1 gives indices[1], which is card
        // 3.
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < letterButtons.size(); ++i) {
            LetterSelectViewLetter* card = letterButtons[i].Get();
            if (card == nullptr || i >= buttons_->Letters().size() || buttons_->IsTurned(i)) continue;
            buttons.push_back(card->button);
            indices.push_back(i);
        }
        // With every card turned nothing can be clicked: the wait lasts until cancelled.
        if (buttons.empty()) {
            const auto never = CancellationOf(token);
            co_await never;
        }
        const auto first = ButtonExtensions::OnFirstClickAsync(std::move(buttons), token);
        const int winner = co_await first;
        const std::size_t button = indices[static_cast<std::size_t>(winner)];
        // When Turn gives no letter, the loop gathers the unturned cards afresh and waits again.
        if (const auto letter = buttons_->Turn(button)) {
            if (auto* card = letterButtons[button].Get()) card->Open(*letter);
            co_return *letter;
        }
    }
}

Task<std::vector<std::string>> LetterSelectView::OnRandomAsync(int neededCount, CancellationToken token) {
    const auto click = ButtonExtensions::OnClickAsync(cancel, token);
    co_await click;
    std::vector<std::string> letters;
    for (const auto& turned : buttons_->TurnRandom(neededCount)) {
        const auto index = static_cast<std::size_t>(turned.button);
        // A letter without a card to show it is still returned to the caller.
        if (index < letterButtons.size())
            if (auto* card = letterButtons[index].Get()) card->Open(turned.letter);
        letters.push_back(turned.letter);
    }
    co_return letters;
}

void LetterSelectView::SetSkipNextDisable(bool skip) {
    if (auto* animation = Owner().GetComponent<CanvasAnimation>()) animation->SetSkipNextDisable(skip);
}

}  // namespace Vexo
