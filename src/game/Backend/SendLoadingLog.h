#pragma once

#include <string_view>

#include "game/Backend/Endpoints/Logs/LogMessage.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Uploads one part of the loading log. Result is true when the backend took it: any 2xx
// answer, whatever its body holds (the answer is not used, and an empty body must not make the
// part look unsent, or it would be sent again for ever). Any other outcome fails the run with
// "Failed to send loading log (status : error)".
class SendLoadingLog final : public Controller<SendLoadingLog, bool, LogMessage> {
public:
    static constexpr std::string_view endpoint = "api/logs/";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
