#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Offers the promotion pack; true when it was bought. Without a promotion pack in the shop
// there is nothing to offer: the run logs it and answers false.
class PromoPackController final : public Controller<PromoPackController, bool> {
public:
    static constexpr std::string_view TypeName = "PromoPackController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
