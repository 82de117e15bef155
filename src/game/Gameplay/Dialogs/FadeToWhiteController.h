#pragma once

#include <string_view>
#include <variant>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The white fade over the screen as a level or a mission visit is left. Input: the fade's
// seconds. The fader is shown and taken down at once; taking it down fades the screen to white
// over those seconds, and the run ends when that has played. Nothing cancels it.
class FadeToWhiteController final : public Controller<FadeToWhiteController, std::monostate, float> {
public:
    static constexpr std::string_view TypeName = "FadeToWhiteController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
