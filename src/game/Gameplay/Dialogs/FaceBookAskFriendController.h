#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Asks a Facebook friend for a free replay; true when the invitation was sent.
//
// Stand-in: the flow is not built; a run is counted and answers false, as an invitation that
// was not sent.
class FaceBookAskFriendController final : public Controller<FaceBookAskFriendController, bool> {
public:
    static constexpr std::string_view TypeName = "FaceBookAskFriendController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        SetResult(false);
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
