/*
 * Moves a progress bar in two stages: Report stores a clamped target, and UpdateView, called by a
 * frame hook, walks the shown value toward it through SetBar. Init has to come before the first
 * frame update, since the speed is zero until then. The hook is removed on disposal or, failing
 * that, in the destructor.
 */
#include "game/Loading/LoadingView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Approximately.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/Debug.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

// Copies the template fields alone. The hook id stays 0 in the copy, since a copied id would let
// the copy's destructor remove the original's frame hook.
LoadingView::LoadingView(const LoadingView& other)
    : Engine::TemplateComponent<LoadingView, View>(other),
      slider(other.slider),
      text(other.text),
      maxSpeed(other.maxSpeed),
      maxCatchUpSpeed(other.maxCatchUpSpeed),
      message(other.message),
      retryButton(other.retryButton) {}

LoadingView::~LoadingView() {
    Unsubscribe();
}

void LoadingView::Init() {
    speed_ = maxSpeed;
    SetBar(barValue_);
    View::Init();
}

void LoadingView::Report(float value) {
    // A sink takes whatever it is given: NaN and values out of range pin to the ends.
    loadingValue_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (IsDebugging)
        Debug::Log(fmt::format("[{0}] Report({1:.2f} : {2:.2f})", Name, loadingValue_,
                               Engine::Time::Clock().RealtimeSinceStartup()));
}

// Looks at the shown value, not the target: after Report(1.0) with the bar at 0.4, this turns true
// once about 0.2 s at 3.0 units a second have closed the gap.
bool LoadingView::IsFilled() const {
    return Engine::Approximately(barValue_, 1.0f);
}

void LoadingView::SubscribeView() {
    // A second call keeps the one hook, so the bar does not move twice in a frame.
    if (hook_ != 0) return;
    const Engine::Ref<LoadingView> self(this);
    hook_ = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder, [self] {
        auto* view = self.Get();
        if (view != nullptr && view->IsValid())
            view->UpdateView(static_cast<float>(Engine::Time::Clock().DeltaTime()));
    });
    GetDisposableChunk().Add(DisposableAction::Scope({}, [self] {
        if (auto* view = self.Get()) view->Unsubscribe();
    }));
}

void LoadingView::UpdateView(float deltaTime) {
    // Nothing to do on frames where the bar already shows its target.
    if (Engine::Approximately(loadingValue_, barValue_)) return;
    const float step = speed_ * deltaTime;
    const float gap = loadingValue_ - barValue_;
    // Landing on a target within one step stops the bar from swinging around it. With a step of
    // 0.06, a bar at 0.50 goes to 0.53 for target 0.53, but to 0.44 for target 0.30.
    SetBar(std::abs(gap) <= step ? loadingValue_ : barValue_ + std::copysign(step, gap));
}

void LoadingView::SetBar(float value) {
    barValue_ = value;
    if (auto* fill = slider.Get()) {
        auto anchor = fill->AnchorMax();
        anchor.x = value;
        fill->SetAnchorMax(anchor);
    }
    if (auto* label = text.Get()) label->SetText(fmt::format("{:.0f} %", value * 100.0f));
}

void LoadingView::Unsubscribe() {
    if (hook_ == 0) return;
    Engine::FrameLoop::Main().Remove(hook_);
    hook_ = 0;
}

Task<void> LoadingView::ShowFailureAsync(CancellationToken token) {
    const auto texts = Services::GetService<ILocalizationService>();
    if (auto* label = message.Get()) {
        label->SetText(texts->GetText("LOADING_FAILED") + "\n" + texts->GetText("LOADING_FAILED_HINT"));
        label->Owner().SetActive(true);
    }
    if (auto* retry = retryButton.Get()) retry->Owner().SetActive(true);
    auto click = ButtonExtensions::OnClickAsync(retryButton, std::move(token));
    co_await click;
}

}  // namespace Vexo
