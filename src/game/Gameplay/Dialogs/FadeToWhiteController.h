#pragma once

#include <string_view>
#include <variant>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The white fade over the screen as a level or a mission visit is left. Input: the fade's
// seconds. The run ends once the fade has covered the screen; nothing cancels it.
//
// Stand-in: shows nothing; the run waits its seconds.
class FadeToWhiteController final : public Controller<FadeToWhiteController, std::monostate, float> {
public:
    static constexpr std::string_view TypeName = "FadeToWhiteController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
