#include "game/Gameplay/Dialogs/TutorialModule.h"

#include <string>

#include "engine/log/ErrorText.h"
#include "game/Debug.h"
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
    ViewHandle<View> overlay = co_await SpawnViewAsync<View>(std::move(key));
    co_return DisposableAction::Scope({}, [overlay]() mutable { overlay.Dispose(); });
}

Task<std::optional<DisposableAction>> TutorialModule::Vexoer() {
    ViewHandle<View> overlay;
    try {
        const auto spawn = SpawnViewAsync<View>("TutorialVexoerView");
        overlay = co_await spawn;
    } catch (...) {
        Debug::LogError("[TutorialModule] no finishing-move overlay: " +
                        Engine::ErrorText(std::current_exception()));
        co_return std::nullopt;
    }
    co_return DisposableAction::Scope({}, [overlay]() mutable { overlay.Dispose(); });
}

}  // namespace Vexo
