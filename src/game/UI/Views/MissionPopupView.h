#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/async/Cancellation.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"
#include "game/UI/Views/MissionStepsView.h"

namespace Vexo {

// The mission popup: the steps and the wait on its main panel with buy, video and close; a
// second panel, reached through `toStart`, holds the play buttons, and `back` returns.
class MissionPopupView final : public Engine::TemplateComponent<MissionPopupView, MissionStepsView> {
public:
    static constexpr std::string_view Name = "MissionPopupView";

    Engine::Ref<Engine::Button> askFriend;
    Engine::Ref<Engine::Button> buy;
    Engine::Ref<Engine::SceneObject> mainSubMenu;
    Engine::Ref<Engine::SceneObject> startSubMenu;
    Engine::Ref<ScriptableAnimation> mainSubMenuAnimation;
    Engine::Ref<ScriptableAnimation> hideQuitButton;
    Engine::Ref<ScriptableAnimation> showQuitButton;
    Engine::Ref<Engine::Button> toStart;
    Engine::Ref<Engine::Button> back;

    static auto TemplateFields() {
        return std::tuple_cat(
            MissionStepsView::TemplateFields(),
            VEXO_TEMPLATE_FIELDS(MissionPopupView, buy, mainSubMenu, startSubMenu, toStart, back),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(MissionPopupView, askFriend, mainSubMenuAnimation, hideQuitButton,
                                          showQuitButton));
    }

    MissionPopupView() = default;
    MissionPopupView(const MissionPopupView&) = default;

    void Init() override;
    void Dispose() override;

    Task<void> OnBuy(CancellationToken token);
    // Switches to the start panel at each click of `toStart`, until the token is cancelled.
    Task<void> LaunchPanelSwitcher(CancellationToken token);
    void BackToMain();

private:
    Task<void> SwitchToStartPanelAsync(CancellationToken token);
    void ShowMainPanel(bool main);

    std::shared_ptr<CancellationSource> panelSwitcherSource_;
    Engine::Event<>::Subscription backListener_ = 0;
};

}  // namespace Vexo
