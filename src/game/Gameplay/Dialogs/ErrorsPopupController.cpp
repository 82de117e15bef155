/*
 * Turns an error kind into a localisation key, shows the text and waits for OK. The key table is
 * filled in the constructor and only read afterwards. The view is spawned before the kind is
 * looked up, so it is disposed on every path, including an unknown kind.
 */
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IErrorsPopupView.h"

namespace Vexo {

ErrorsPopupController::ErrorsPopupController()
    : errorStringKeys_{{ErrorType::ShopConnection, "POPUP_ERROR_SHOP_CONNECTION"},
                       {ErrorType::ShopCancelTransaction, "POPUP_ERROR_SHOP_UNREACHABLE"},
                       {ErrorType::FacebookConnect, "POPUP_NOCONNEXION_TITLE"},
                       {ErrorType::FacebookInvite, "FACEBOOK_DIALOG_MESSAGE_REPLAY_LEVEL_CANCEL"},
                       {ErrorType::FacebookDefault, "POPUP_ERROR_FACEBOOK"},
                       {ErrorType::Ads, "POPUP_ERROR_ADS_NO_REACH"},
                       {ErrorType::InternetGeneric, "POPUP_ERROR_INTERNET_GENERIC"}} {}

Task<void> ErrorsPopupController::RunAsync(CancellationToken token) {
    const auto spawn = SpawnViewAsync<IErrorsPopupView>();
    ViewHandle<IErrorsPopupView> view = co_await spawn;
    std::exception_ptr failure;
    try {
        // ErrorType::Ads, for example, finds POPUP_ERROR_ADS_NO_REACH; a kind missing from the
        // table skips both the text and the wait.
        const auto key = errorStringKeys_.find(Input());
        if (view && key != errorStringKeys_.end()) {
            view->SetText(Services::GetService<ILocalizationService>()->GetText(key->second));
            const auto ok = view->OnOK(token);
            co_await ok;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The exception is held back until here so that a cancelled or failed wait also takes the
    // popup down before the caller hears of it.
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
