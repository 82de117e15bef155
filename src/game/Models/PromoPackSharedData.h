#pragma once

namespace Vexo {

struct PromoPackSharedData {
    // The promotion-pack offer was shown in this run.
    bool WasShown = false;
    bool WasBoughtDuringThisSession = false;

    // Offered at most once a run, never after it was bought, and only while the shop has it.
    bool IsAvailable() const;
};

}  // namespace Vexo
