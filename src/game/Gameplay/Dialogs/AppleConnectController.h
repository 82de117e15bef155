#pragma once

#include <string_view>

#include "game/Gameplay/Dialogs/SocialConnectController.h"

namespace Vexo {

// Attaches the player's Apple account: the Apple sign-in, the backend log-in for it and a
// first sync shown in the sync-result popup; the error popup when nobody is signed in after
// the sign-in. Result: whether the Apple sign-in service reports a signed-in player at the end.
class AppleConnectController final : public SocialConnectController<AppleConnectController> {
public:
    static constexpr std::string_view TypeName = "AppleConnectController";
    static constexpr std::string_view EmptyTypeName = "AppleConnectController+EmptyController";

    static const SocialConnectFlow& Flow();
};

}  // namespace Vexo
