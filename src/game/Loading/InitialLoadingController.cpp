#include "game/Loading/InitialLoadingController.h"

namespace Vexo {

Task<void> InitialLoadingController::RunAsync(CancellationToken) {
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
