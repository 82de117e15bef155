#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Asks a friend to play: the Facebook connect flow under the loading overlay, then an app
// invite. Result: whether the invite was sent; one that was not shows the invite error.
class FaceBookAskFriendController final : public Controller<FaceBookAskFriendController, bool> {
public:
    static constexpr std::string_view TypeName = "FaceBookAskFriendController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
