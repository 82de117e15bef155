#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The choice of the five letters that open a step-2 grid, over the letter picker. Result: the
// chosen letters in the order chosen (one list, cleared at the start of each run). A letter
// appears twice only when the grid's letter list holds it twice.
class LetterSelectController final : public Controller<LetterSelectController, std::vector<std::string>> {
public:
    static constexpr std::string_view TypeName = "LetterSelectController";
    static constexpr int maxLettersCount = 5;

    Task<void> RunAsync(CancellationToken token) override;

private:
    bool waitingForViewDisposal_ = false;
};

}  // namespace Vexo
