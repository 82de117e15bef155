/*
 * Runs a popup with two panels, one shown at a time. LaunchPanelSwitcher waits for a `toStart`
 * click and flips to the start panel, while the listener on `back` flips the other way; both go
 * through ShowMainPanel. Init sets up the listener, and Dispose drops it and cancels the click
 * wait in progress.
 */
#include "game/UI/Views/MissionPopupView.h"

#include "engine/async/Scheduler.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"

namespace Vexo {

void MissionPopupView::Init() {
    MissionStepsView::Init();
    ViewHelpers::SetShown(askFriend, false);
    if (auto* button = back.Get()) backListener_ = button->OnClick.Subscribe([this] { BackToMain(); });
    ViewHelpers::SetShown(back, false);
    // Set directly, so opening on the main panel plays none of the animations that ShowMainPanel
    // starts.
    ViewHelpers::SetShown(mainSubMenu.Get(), true);
    ViewHelpers::SetShown(startSubMenu.Get(), false);
}

void MissionPopupView::Dispose() {
    if (auto* button = back.Get()) button->OnClick.Unsubscribe(backListener_);
    backListener_ = 0;
    if (panelSwitcherSource_) panelSwitcherSource_->Cancel();
    panelSwitcherSource_.reset();
    MissionStepsView::Dispose();
}

Task<void> MissionPopupView::OnBuy(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(buy, std::move(token));
}

Task<void> MissionPopupView::LaunchPanelSwitcher(CancellationToken token) {
    const Engine::Ref<MissionPopupView> self(this);
    while (!token.IsCancellationRequested() && self) {
        if (panelSwitcherSource_) panelSwitcherSource_->Cancel();
        // Each pass gets a new source made from the caller's token and kept in the member, so
        // Dispose can end the wait without that token.
        panelSwitcherSource_ = std::make_shared<CancellationSource>(token);
        auto pass = Async::SuppressCancellationThrow(SwitchToStartPanelAsync(panelSwitcherSource_->Token()));
        const bool cancelled = co_await pass;
        // After Dispose the caller's token may still be live, so the loop condition alone could
        // start another wait.
        if (cancelled) co_return;
    }
}

Task<void> MissionPopupView::SwitchToStartPanelAsync(CancellationToken token) {
    const Engine::Ref<MissionPopupView> self(this);
    auto click = ButtonExtensions::OnClickAsync(toStart, token);
    co_await click;
    // The view may be gone by the time the click arrives.
    if (auto* view = self.Get()) view->ShowMainPanel(false);
}

void MissionPopupView::BackToMain() {
    ShowMainPanel(true);
}

// The panels and the close and back buttons swap at once; the template's animations play over
// the swap.
void MissionPopupView::ShowMainPanel(bool main) {
    if (auto* hide = hideQuitButton.Get()) hide->Play();
    ViewHelpers::SetShown(mainSubMenu.Get(), main);
    ViewHelpers::SetShown(startSubMenu.Get(), !main);
    ViewHelpers::SetShown(back, !main);
    ViewHelpers::SetShown(close, main);
    if (auto* show = showQuitButton.Get()) show->Play();
    if (main)
        if (auto* animation = mainSubMenuAnimation.Get()) animation->Play();
}

}  // namespace Vexo
