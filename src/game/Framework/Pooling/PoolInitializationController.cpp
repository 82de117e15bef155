/*
 * Checks for cancellation once, then awaits the spawner's fill; the result is set last, so a fill
 * that throws leaves it unset here.
 */
#include "game/Framework/Pooling/PoolInitializationController.h"

#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Pooling/PoolPreSpawnAttribute.h"
#include "game/Framework/Services.h"

namespace Vexo {

Task<void> PoolInitializationController::RunAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto spawner = Services::GetService<ISpawner>();
    co_await spawner->InitPoolAsync(PoolPreSpawnAttribute::PreSpawnLists(), Input());
    SetResult(true);
}

}  // namespace Vexo
