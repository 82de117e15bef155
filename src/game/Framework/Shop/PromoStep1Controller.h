#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The host's offer of a bonus for a rewarded video at the start of a step-1 level; true when
// the video was watched to its end (its bonus is then granted and shown).
class PromoStep1Controller final : public Controller<PromoStep1Controller, bool> {
public:
    static constexpr std::string_view TypeName = "PromoStep1Controller";
    // Step-1 wins on levels above 5 before the offer comes.
    static constexpr int LevelsBeforeOffer = 3;

    // Makes the offer after enough wins while the bonus video may show; the count starts again
    // whenever the offer is made.
    static Task<void> CheckShow(CancellationToken token);

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
