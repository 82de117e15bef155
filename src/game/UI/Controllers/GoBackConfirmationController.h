#pragma once

#include <string_view>

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// Asks whether the player really leaves the screen (the overlay's home and back). Result is
// true when OK came first; a close button, a cancellation or a failure leaves it false.
class GoBackConfirmationController final : public IController<bool> {
public:
    static constexpr std::string_view TypeName = "GoBackConfirmationController";

    Task<void> RunAsync(CancellationToken token) override;
    bool Result() const override { return result_; }

private:
    bool result_ = false;
};

}  // namespace Vexo
