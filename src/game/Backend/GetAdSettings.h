/*
 * Declares a controller whose input is a progress sink and whose bool result tells whether the GET
 * succeeded.
 */
#pragma once

#include <string>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Fetches the ad scenarios into AdSharedData.
class GetAdSettings final : public Controller<GetAdSettings, bool, Progress> {
public:
    // Shared by all runs.
    static inline bool IsDebugging = false;
    static const std::string& endpoint();

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
