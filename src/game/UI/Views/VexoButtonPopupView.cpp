/*
 * Drives the popup's slide-in and slide-out and keeps the image behind it transparent while either
 * runs. Show() restores the image's colour afterwards and then stays pending on its token, while
 * OnVexo() and OnCancel() wait for the clicks separately.
 */
#include "game/UI/Views/VexoButtonPopupView.h"

#include "game/Gameplay/AsVoidTask.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

Engine::Image* VexoButtonPopupView::Backdrop() const {
    auto* button = cancel.Get();
    return button != nullptr ? button->Owner().GetComponent<Engine::Image>() : nullptr;
}

Task<void> VexoButtonPopupView::Play(ShowHideAnimation::ShowOrHide action, CancellationToken token) {
    if (auto* animation = vexoAnimation.Get()) {
        animation->SetCurrentAction(action);
        return animation->PlayAsTween().AwaitCompletion(std::move(token));
    }
    // Without an animation the step counts as done at once.
    return Task<void>::CompletedTask();
}

Task<void> VexoButtonPopupView::OnVexo(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(vexo, std::move(token));
}

Task<void> VexoButtonPopupView::OnCancel(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(cancel, std::move(token));
}

Task<void> VexoButtonPopupView::Show(CancellationToken token) {
    if (auto* backdrop = Backdrop()) {
        // Stored on the first show only: Hide() leaves the image transparent, so reading it again
        // later would record that instead of the real colour.
        if (!*defaultBackgroundColor_) *defaultBackgroundColor_ = backdrop->GetColor();
        backdrop->SetColor({0, 0, 0, 0});
    }
    const auto show = Play(ShowHideAnimation::ShowOrHide::Show, token);
    co_await show;
    // Looked up afresh, since the wait may have outlasted the button.
    if (auto* backdrop = Backdrop(); backdrop != nullptr && *defaultBackgroundColor_)
        backdrop->SetColor(**defaultBackgroundColor_);
    const auto rest = CancellationOf(token);
    co_await rest;
}

Task<void> VexoButtonPopupView::Hide(CancellationToken token) {
    if (auto* backdrop = Backdrop()) backdrop->SetColor({0, 0, 0, 0});
    const auto hide = Play(ShowHideAnimation::ShowOrHide::Hide, token);
    co_await hide;
}

}  // namespace Vexo
