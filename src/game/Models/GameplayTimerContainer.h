#pragma once

#include <memory>
#include <optional>

#include "game/Framework/Disposables/DisposableContainer.h"
#include "game/Models/DateTimeTimer.h"

namespace Vexo {

// The one gameplay countdown of the level screens, with its display threshold and freeze
// flag. A shared object that lives for the whole run.
class GameplayTimerContainer {
public:
    DateTimeTimer& Value() { return value_; }

    // While the countdown is above this many seconds it is not shown.
    std::optional<float> HideTimerAboveValue() const { return hideTimerAboveValue_; }
    void SetHideTimerAboveValue(std::optional<float> value) { hideTimerAboveValue_ = value; }

    // Each read freezes the countdown and answers the flag's holder; disposing it unfreezes.
    // Freezes are not counted: the first disposal ends every freeze.
    std::shared_ptr<DisposableContainer<bool>> freezeTimerScope();
    bool freezeTimerState() const { return freeze_->Value(); }

private:
    DateTimeTimer value_;
    std::optional<float> hideTimerAboveValue_;
    std::shared_ptr<DisposableContainer<bool>> freeze_ = std::make_shared<DisposableContainer<bool>>();
};

}  // namespace Vexo
