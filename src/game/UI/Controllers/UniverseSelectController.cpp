#include "game/UI/Controllers/UniverseSelectController.h"

#include "game/Debug.h"

namespace Vexo {

Task<void> UniverseSelectController::RunAsync(CancellationToken) {
    Debug::Log("[UniverseSelectController] Run");
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
