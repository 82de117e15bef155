#include "game/UI/Controllers/WorldMapController.h"

#include "game/Debug.h"

namespace Vexo {

Task<void> WorldMapController::RunAsync(CancellationToken) {
    Debug::Log("[WorldMapController] Run");
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
