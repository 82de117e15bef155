#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The cross-promotion popup, opened from the main menu's icon. Either button closes it; the
// promo button first hands the offer's link to the URL opener, which opens only the links
// the game allows (the offer comes from the backend).
class CrossPromoPopupController final : public Controller<CrossPromoPopupController> {
public:
    static constexpr std::string_view TypeName = "CrossPromoPopupController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
