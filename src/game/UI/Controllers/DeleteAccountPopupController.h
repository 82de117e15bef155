#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class DeleteAccountPopupView;

// Deletes the player's backend account: for a player signed in with Apple either the Apple-id
// link alone or the whole account, for any other player the whole account after a warning.
// A whole-account deletion also resets the saved game on the device; after either, an Apple
// sign-in is dropped on the device (its refresh token revoked first when the backend can).
// A failed deletion shows the error popup and changes nothing. Started without a token and
// without being awaited; a start while the popup is open does nothing. However the run ends,
// the settings overlay shows again.
class DeleteAccountPopupController final : public Controller<DeleteAccountPopupController> {
public:
    static constexpr std::string_view TypeName = "DeleteAccountPopupController";

    Task<void> RunAsync(CancellationToken token) override;

private:
    Engine::Ref<DeleteAccountPopupView> view_;
};

}  // namespace Vexo
