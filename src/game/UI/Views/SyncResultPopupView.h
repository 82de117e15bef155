#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ISyncResultPopupView.h"

namespace Vexo {

// The sync-result popup. Each group carries its own wording in the template: the failure
// group tells that the progress stays on the device, the success group that it is saved.
class SyncResultPopupView final : public Engine::TemplateComponent<SyncResultPopupView, View>,
                                  public ISyncResultPopupView {
public:
    static constexpr std::string_view Name = ISyncResultPopupView::Name;

    Engine::Ref<Engine::SceneObject> descriptionFb;
    Engine::Ref<Engine::SceneObject> descriptionApple;
    std::vector<Engine::Ref<Engine::SceneObject>> stateLoading;
    std::vector<Engine::Ref<Engine::SceneObject>> stateSuccess;
    std::vector<Engine::Ref<Engine::SceneObject>> stateFailure;
    std::vector<Engine::Ref<Engine::Button>> close;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(SyncResultPopupView, descriptionFb, descriptionApple, stateLoading,
                                    stateSuccess, stateFailure, close);
    }

    SyncResultPopupView() = default;
    SyncResultPopupView(const SyncResultPopupView&) = default;

    void SetDescription(Description description) override;
    void SetState(State state) override;
    Task<void> OnContinueAsync(CancellationToken token) override;
};

}  // namespace Vexo
