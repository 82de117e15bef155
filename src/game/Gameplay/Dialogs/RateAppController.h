#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The rate-app prompt: its OK marks the prompt as answered and opens the game's store page.
//
// Stand-in: the prompt is not drawn; a run is counted and ends at once, as a closed prompt,
// leaving the saved answer untouched.
class RateAppController final : public Controller<RateAppController> {
public:
    static constexpr std::string_view TypeName = "RateAppController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
