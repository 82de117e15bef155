#pragma once

#include <string_view>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Fetches the global settings and hands them to the gameplay configuration, which applies a
// valid questions block and keeps them in the saved state.
class GetGlobalSettings final : public Controller<GetGlobalSettings, bool, Progress> {
public:
    static constexpr std::string_view endpoint = "api/global-settings";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
