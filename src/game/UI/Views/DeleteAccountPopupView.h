#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The account-deletion popup: four panels, one shown at a time. A player signed in with Apple
// first chooses between the Apple-id link and the whole account; the whole account always
// goes through the warning, whose confirm button is red.
class DeleteAccountPopupView final : public Engine::TemplateComponent<DeleteAccountPopupView, View> {
public:
    static constexpr std::string_view Name = "DeleteAccountPopupView";

    Engine::Ref<Engine::SceneObject> selectTypePanel;
    Engine::Ref<Engine::SceneObject> warningPanel;
    Engine::Ref<Engine::SceneObject> loaderPanel;
    Engine::Ref<Engine::SceneObject> successPanel;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> selectTypeAppleButton;
    Engine::Ref<Engine::Button> selectTypeDeviceButton;
    Engine::Ref<Engine::Button> warningYesButton;
    Engine::Ref<Engine::Button> warningNoButton;
    Engine::Ref<Engine::Text> successText;
    Engine::Ref<Engine::Button> successOkButton;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(DeleteAccountPopupView, selectTypePanel, warningPanel, loaderPanel,
                                    successPanel, closeButton, selectTypeAppleButton, selectTypeDeviceButton,
                                    warningYesButton, warningNoButton, successText, successOkButton);
    }

    DeleteAccountPopupView() = default;
    DeleteAccountPopupView(const DeleteAccountPopupView&) = default;

    // The device button switches to the warning on every click while the view lives.
    void Init() override;
    void Dispose() override;

    void Show(bool isSignedInWithApple);
    void ShowWarning() { Show(false); }
    void ShowPleaseWait();
    void ShowSuccess(bool forAppleId);

    // The next click on the Apple-id choice / on the warning's confirm.
    Task<void> SignOutAppleId(CancellationToken token);
    Task<void> DeleteSaveData(CancellationToken token);
    // The first click on close, the warning's no or the success panel's OK.
    Task<void> CloseAsync(CancellationToken token);

private:
    void ShowOnly(const Engine::Ref<Engine::SceneObject>& panel, bool closable);

    std::optional<Engine::Event<>::Subscription> onDevice_;
};

}  // namespace Vexo
