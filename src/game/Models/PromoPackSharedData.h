#pragma once

#include <functional>

namespace Vexo {

struct PromoPackSharedData {
    // The promotion-pack offer was shown in this run.
    bool WasShown = false;
    bool WasBoughtDuringThisSession = false;

    // Answers whether the shop offers the pack now; the application entry hands over the shared
    // shop's answer at start-up.
    static void SetShopOffer(std::function<bool()> offer);

    // Offered at most once a run, never after it was bought, and only while the shop has it
    // (never before the shop's answer is handed over).
    bool IsAvailable() const;
};

}  // namespace Vexo
