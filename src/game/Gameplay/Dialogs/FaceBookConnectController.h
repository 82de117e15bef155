#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The Facebook sign-in flow behind a loading overlay; true once the player is signed in.
//
// Stand-in: the flow is not built; a run is counted and ends at once without a sign-in, as on
// a desktop without the social network.
class FaceBookConnectController final : public Controller<FaceBookConnectController, bool> {
public:
    static constexpr std::string_view TypeName = "FaceBookConnectController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        SetResult(false);
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
