#pragma once

#include <string_view>

#include "game/Gameplay/Dialogs/SocialConnectController.h"

namespace Vexo {

// Attaches the player's Facebook account: the Facebook sign-in, the backend log-in for it and
// a first sync shown in the sync-result popup; the error popup when nobody is signed in after
// the sign-in. Result: whether the Facebook SDK reports a signed-in player at the end.
class FaceBookConnectController final : public SocialConnectController<FaceBookConnectController> {
public:
    static constexpr std::string_view TypeName = "FaceBookConnectController";
    static constexpr std::string_view EmptyTypeName = "FaceBookConnectController+EmptyController";

    static const SocialConnectFlow& Flow();
};

}  // namespace Vexo
