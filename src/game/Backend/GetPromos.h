#pragma once

#include <string>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Fetches the promotions into PromosSharedData. Any failure, not only a 401, gets one device
// log-in and one more GET; the progress sink sees 0.33 and 0.67 on that path and 1 at the end.
class GetPromos final : public Controller<GetPromos, bool, Progress> {
public:
    static inline bool IsDebugging = false;
    static const std::string& endpoint();

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
