#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/async/Cancellation.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Views/MissionPurchaseView.h"

namespace Vexo {

// After a won mission step: the wait before the next one with its countdown, the purchase of
// the mission, and once the wait is under a second the way on to the mission popup.
class MissionEndView final : public Engine::TemplateComponent<MissionEndView, MissionPurchaseView> {
public:
    static constexpr std::string_view Name = "MissionEndView";

    // Below this much wait the countdown gives way to the continue button.
    static constexpr double ContinueThresholdSeconds = 1.0;

    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::SceneObject> timerObject;
    Engine::Ref<Engine::Button> continueButton;

    static auto TemplateFields() {
        return std::tuple_cat(MissionPurchaseView::TemplateFields(),
                              VEXO_TEMPLATE_FIELDS(MissionEndView, timerText, timerObject, continueButton));
    }

    MissionEndView() = default;
    MissionEndView(const MissionEndView&) = default;

    void Init() override;
    void Dispose() override;

    // Starts the per-frame countdown, replacing a running one.
    Task<void> UpdateView();
    Task<void> OnBuy(CancellationToken token) { return OnBuyAsync(std::move(token)); }
    Task<void> OnClose(CancellationToken token) { return OnCloseAsync(std::move(token)); }
    Task<void> OnContinue(CancellationToken token);
    // One frame of the countdown for `remainingSeconds` left.
    void ShowRemaining(double remainingSeconds);

private:
    static Task<void> RunTimer(Engine::Ref<MissionEndView> view, CancellationToken token);

    std::shared_ptr<CancellationSource> timerUpdater_;
};

}  // namespace Vexo
