#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The promotion pack's offer: buy or close.
class IPromoPackView {
public:
    static constexpr std::string_view Name = "PromoPackView";

    virtual ~IPromoPackView() = default;

    virtual Task<void> OnBuyAsync(CancellationToken token) = 0;
    virtual Task<void> OnCloseAsync(CancellationToken token) = 0;
};

}  // namespace Vexo
