#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

namespace Slides {
// Which rules the slideshow tells.
enum class ShowMode { Step1 = 1, Step2 = 2 };
}  // namespace Slides

// The rules slideshow; it ends on back or after its last slide.
//
// Stand-in: the slideshow is not built; a run notes its mode and ends at once, as a player
// leaving it at once would.
class RulesPopupController final : public Controller<RulesPopupController, std::monostate, Slides::ShowMode> {
public:
    static constexpr std::string_view TypeName = "RulesPopupController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        Shown.push_back(Input());
        return Task<void>::CompletedTask();
    }

    std::vector<Slides::ShowMode> Shown;
};

}  // namespace Vexo
