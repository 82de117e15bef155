/*
 * Switches the parts of the sync popup on and off by description and state, and waits for a press
 * on the close buttons.
 */
#include "game/UI/Views/SyncResultPopupView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

// Empty references in a list are skipped.
void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool show) {
    for (const auto& object : objects)
        if (object) object->SetActive(show);
}

}  // namespace

void SyncResultPopupView::SetDescription(Description description) {
    if (descriptionFb) descriptionFb->SetActive(description == Description::Facebook);
    if (descriptionApple) descriptionApple->SetActive(description == Description::Apple);
}

// Every group is set on each call, so no earlier state lingers. An object listed in two groups
// would follow the later call, so the groups should stay separate.
void SyncResultPopupView::SetState(State state) {
    ShowAll(stateLoading, state == State::Loading);
    ShowAll(stateFailure, state == State::Failure);
    ShowAll(stateSuccess, state == State::Success);
}

Task<void> SyncResultPopupView::OnContinueAsync(CancellationToken token) {
    auto first = ButtonExtensions::OnFirstClickAsync(close, std::move(token));
    co_await first;
}

}  // namespace Vexo
