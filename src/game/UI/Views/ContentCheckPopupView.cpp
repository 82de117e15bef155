/*
 * Drives a popup that shows one of three panels: a question, a loading bar or a failure. Callers
 * set a target progress, and the per-frame Update moves the visible bar toward it, so the bar can
 * lag behind the real progress; IsLoadingBarFilled tells when the bar itself has arrived. The
 * answer tasks listen to the buttons of the question and failure panels together, so one wait
 * covers either panel.
 */
#include "game/UI/Views/ContentCheckPopupView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/core/Approximately.h"
#include "engine/time/Clock.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& panel, bool shown) {
    if (auto* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

// Sets all three panels on every call, so switching to one also hides the others.
void ContentCheckPopupView::ShowPanel(Panel panel) {
    SetShown(askPanel, panel == Panel::Ask);
    SetShown(loadingPanel, panel == Panel::Loading);
    SetShown(failurePanel, panel == Panel::Failure);
}

void ContentCheckPopupView::ShowAsk(ContentCheckCase checkCase) {
    const char* question = nullptr;
    const char* wait = nullptr;
    switch (checkCase) {
        case ContentCheckCase::Initial:
            question = "CONTENT_CHECK_ASK";
            wait = "CONTENT_CHECK_ASK_YES";
            break;
        case ContentCheckCase::Completion:
            question = "CONTENT_CHECK_ASK_2";
            wait = "CONTENT_CHECK_ASK_YES_2";
            break;
    }
    // A case value outside the switch leaves question null and throws before any text or panel has
    // changed.
    if (question == nullptr)
        throw std::logic_error(
            fmt::format("[ContentCheckPopupView] no wording for check case {}", static_cast<int>(checkCase)));
    const auto texts = Services::GetService<ILocalizationService>();
    if (auto* text = askText.Get()) text->SetText(texts->GetText(question));
    if (auto* text = askWaitButtonText.Get()) text->SetText(texts->GetText(wait));
    ShowPanel(Panel::Ask);
}

void ContentCheckPopupView::SetFailureCode(UpdateContentResult result) {
    if (auto* text = failureCodeText.Get()) text->SetText(fmt::format("code {}", static_cast<int>(result)));
}

void ContentCheckPopupView::StartLoadingBar() {
    SetBar(0.0f);
    // A bar started again restarts from empty; the view's disposal stops it.
    barRunning_ = true;
    // The scope holds a handle, not a raw pointer, so it does nothing if the view is already gone
    // when it runs.
    GetDisposableChunk().Add(DisposableAction::Scope({}, [self = Engine::Ref<ContentCheckPopupView>(this)] {
        if (auto* view = self.Get()) view->barRunning_ = false;
    }));
}

void ContentCheckPopupView::SetLoadingProgress(float value) {
    // NaN is replaced first because clamp would let it through, and the bar could then never reach
    // its target.
    loadingProgress_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

bool ContentCheckPopupView::IsLoadingBarFilled() const {
    return Engine::Approximately(barValue_, 1.0f);
}

void ContentCheckPopupView::Update() {
    // Exact comparison works here because the last step below assigns the target itself.
    if (!barRunning_ || !IsValid() || barValue_ == loadingProgress_) return;
    const float step = loadingBarSpeed * static_cast<float>(Engine::Time::Clock().DeltaTime());
    const float gap = loadingProgress_ - barValue_;
    // With a step of 0.02 and a target of 0.5, a bar at 0.2 moves to 0.22 and one at 0.495 lands
    // on 0.5 without overshooting. If the target drops to 0.1, copysign turns the step negative
    // and 0.2 becomes 0.18.
    SetBar(std::abs(gap) <= step ? loadingProgress_ : barValue_ + std::copysign(step, gap));
}

void ContentCheckPopupView::SetBar(float value) {
    barValue_ = value;
    if (auto* fill = loadingSlider.Get()) {
        // Only the right anchor moves, so 0.426 fills 42.6% of the track and the label reads 43
        // with a no-break space before the percent sign.
        auto anchor = fill->AnchorMax();
        anchor.x = value;
        fill->SetAnchorMax(anchor);
    }
    if (auto* text = loadingText.Get()) text->SetText(fmt::format("{:.0f}\u00A0%", value * 100.0f));
}

Task<bool> ContentCheckPopupView::UserResponseAsync(CancellationToken token) {
    // The ignore buttons first, then the yes buttons.
    auto first = ButtonExtensions::OnFirstClickAsync(
        {askIgnoreButton, failureIgnoreButton, askWaitButton, failureRetryButton}, std::move(token));
    const int index = co_await first;
    // The index follows the list order above: 0 and 1 are the ignore buttons and give false, 2 and
    // 3 give true. Reordering the list means changing this test.
    co_return index >= 2;
}

Task<void> ContentCheckPopupView::YesAsync(CancellationToken token) {
    auto first = ButtonExtensions::OnFirstClickAsync({askWaitButton, failureRetryButton}, std::move(token));
    co_await first;
}

Task<void> ContentCheckPopupView::NoAsync(CancellationToken token) {
    auto first =
        ButtonExtensions::OnFirstClickAsync({askIgnoreButton, failureIgnoreButton}, std::move(token));
    co_await first;
}

}  // namespace Vexo
