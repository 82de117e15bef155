/*
 * Reveals the buttons one by one as their clicks are awaited. UpdateView writes the video label
 * and hides all three buttons, and each waiting method then activates its own, so UpdateView has
 * to run first or it would hide a button already in use.
 */
#include "game/UI/Views/Step2TimeoutView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

// The two texts are opposites, so one call both shows the right one and hides the other.
void Step2TimeoutView::SetTextState(bool watch) {
    if (auto* text = watchVideoText.Get()) text->SetActive(watch);
    if (auto* text = continueText.Get()) text->SetActive(!watch);
}

void Step2TimeoutView::UpdateView() {
    if (auto* label = watchVideoButtonText.Get()) label->SetText(WatchVideoButtonText());
    for (auto* button : {watchVideo.Get(), cancel.Get(), continueButton.Get()})
        if (button != nullptr) button->Owner().SetActive(false);
}

// The button is active before the task is returned, and nothing here hides it after the click.
Task<void> Step2TimeoutView::ShowAndWait(Engine::Ref<Engine::Button> button, CancellationToken token) {
    if (auto* b = button.Get()) b->Owner().SetActive(true);
    return ButtonExtensions::OnClickAsync(std::move(button), std::move(token));
}

Task<void> Step2TimeoutView::OnWatchVideoAsync(CancellationToken token) {
    return ShowAndWait(watchVideo, std::move(token));
}

Task<void> Step2TimeoutView::OnCancelAsync(CancellationToken token) {
    return ShowAndWait(cancel, std::move(token));
}

Task<void> Step2TimeoutView::OnContinueAsync(CancellationToken token) {
    return ShowAndWait(continueButton, std::move(token));
}

}  // namespace Vexo
