#pragma once

#include <optional>

#include "engine/async/Task.h"

namespace Vexo {

// The shared shop model.
//
// Stand-in: it has no catalogue, no store and no promotion; it carries only what the
// promotion-pack offer reads and the start-up's two calls.
class Shop {
public:
    // False until the backend's promotions have been applied to the shop.
    bool IsPromoPackAvailable = false;

    // Initialises once; a second call while one runs waits for the same work.
    Task<void> InitAsync();
    // Applies the backend's promotions once per initialisation; none received here.
    void ApplyPromo();

    bool IsInitialized() const { return isInitialized_; }
    int PromoApplications() const { return promoApplications_; }

private:
    std::optional<Task<void>> init_;
    bool isInitialized_ = false;
    int promoApplications_ = 0;
};

}  // namespace Vexo
