#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The host's offer of a bonus for a video at the start of a level, then the gain.
class IPromoStep1View {
public:
    static constexpr std::string_view Name = "PromoStep1View";

    virtual ~IPromoStep1View() = default;

    virtual Task<void> OnWatchAds(CancellationToken token) = 0;
    virtual Task<void> OnCancel(CancellationToken token) = 0;
    virtual Task<void> OnContinue(CancellationToken token) = 0;
    // False: the offer (watch or cancel); true: the gain (continue).
    virtual void SetState(bool isWatched) = 0;
};

}  // namespace Vexo
