#include "game/Gameplay/Dialogs/TutorialModule.h"

#include <string>

#include "game/Framework/Pooling/ViewHandle.h"

namespace Vexo {

Task<std::optional<DisposableAction>> TutorialModule::Bonus(BonusType bonus) {
    std::string key;
    switch (bonus) {
        case BonusType::Bomb:
            key = "TutorialBonusBombView";
            break;
        case BonusType::Letter:
            key = "TutorialBonusLetterView";
            break;
        case BonusType::Definition:
            key = "TutorialBonusDefinitionView";
            break;
        default:
            co_return std::nullopt;
    }
    const auto spawn = SpawnViewAsync<View>(std::move(key));
    ViewHandle<View> overlay = co_await spawn;
    co_return DisposableAction::Scope({}, [overlay]() mutable { overlay.Dispose(); });
}

}  // namespace Vexo
