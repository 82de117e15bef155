/*
 * Shows one panel of the popup at a time and turns button clicks into tasks a caller can await.
 * The Show methods go through ShowOnly, which switches the panels and the close button together,
 * while the awaiting methods change nothing on screen. Init wires the device button to the warning
 * and Dispose takes that link away.
 */
#include "game/UI/Views/DeleteAccountPopupView.h"

#include <vector>

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void DeleteAccountPopupView::Init() {
    View::Init();
    if (selectTypeDeviceButton) {
        const Engine::Ref<DeleteAccountPopupView> self(this);
        // The handler keeps a Ref and tests it before use, so it does not rely on a bare this.
        onDevice_ = selectTypeDeviceButton->OnClick.Subscribe([self] {
            if (self) self->ShowWarning();
        });
    }
}

void DeleteAccountPopupView::Dispose() {
    if (onDevice_ && selectTypeDeviceButton) selectTypeDeviceButton->OnClick.Unsubscribe(*onDevice_);
    onDevice_.reset();
    View::Dispose();
}

void DeleteAccountPopupView::ShowOnly(const Engine::Ref<Engine::SceneObject>& panel, bool closable) {
    // Panels are matched by the object they refer to; a null panel would hide the other three.
    for (const auto* each : {&selectTypePanel, &warningPanel, &loaderPanel, &successPanel})
        SetShown(*each, each->Get() == panel.Get());
    if (closeButton) closeButton->Owner().SetActive(closable);
}

void DeleteAccountPopupView::Show(bool isSignedInWithApple) {
    ShowOnly(isSignedInWithApple ? selectTypePanel : warningPanel, true);
}

void DeleteAccountPopupView::ShowPleaseWait() {
    ShowOnly(loaderPanel, false);
}

void DeleteAccountPopupView::ShowSuccess(bool forAppleId) {
    ShowOnly(successPanel, true);
    if (successText)
        successText->SetText(Services::GetService<ILocalizationService>()->GetText(
            forAppleId ? "DELETE_ACC_SUCCESS_APPLE_ID" : "DELETE_ACC_SUCCESS"));
}

Task<void> DeleteAccountPopupView::SignOutAppleId(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(selectTypeAppleButton, std::move(token));
}

Task<void> DeleteAccountPopupView::DeleteSaveData(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(warningYesButton, std::move(token));
}

Task<void> DeleteAccountPopupView::CloseAsync(CancellationToken token) {
    // Which of these buttons was clicked is not reported to the caller.
    std::vector<Engine::Ref<Engine::Button>> buttons{closeButton, warningNoButton, successOkButton};
    auto first = ButtonExtensions::OnFirstClickAsync(std::move(buttons), std::move(token));
    co_await first;
}

}  // namespace Vexo
