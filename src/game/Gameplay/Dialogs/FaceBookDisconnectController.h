#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Signs the player out of Facebook.
class FaceBookDisconnectController final : public Controller<FaceBookDisconnectController> {
public:
    static constexpr std::string_view TypeName = "FaceBookDisconnectController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
