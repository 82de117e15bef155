#include "game/Gameplay/Dialogs/LevelEndPopUp.h"

#include "game/Framework/Shortcuts/Router.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"

namespace Vexo {

Task<void> LevelEndPopUp::RunAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (MustRunContentCheck) {
        ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Initial);
        Router::RunParallel<ContentCheckController>();
    }
    ++Runs;
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
