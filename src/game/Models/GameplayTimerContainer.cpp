/*
 * Freezes the countdown by setting one flag holder that all callers share.
 */
#include "game/Models/GameplayTimerContainer.h"

namespace Vexo {

std::shared_ptr<DisposableContainer<bool>> GameplayTimerContainer::freezeTimerScope() {
    freeze_->Init(true);
    return freeze_;
}

}  // namespace Vexo
