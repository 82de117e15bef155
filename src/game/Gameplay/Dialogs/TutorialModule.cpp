/*
 * Spawns tutorial overlays by key and hands each one back as an action that takes it down.
 */
#include "game/Gameplay/Dialogs/TutorialModule.h"

#include <string>

#include "engine/log/ErrorText.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ViewHandle.h"

namespace Vexo {
namespace {

Task<std::optional<DisposableAction>> SpawnOverlayAsync(std::string key) {
    ViewHandle<View> overlay;
    try {
        const auto spawn = SpawnViewAsync<View>(key);
        overlay = co_await spawn;
    } catch (...) {
        // Turns a failed spawn into a logged empty answer, so callers test the optional instead of
        // catching.
        Debug::LogError("[TutorialModule] no overlay " + key + ": " +
                        Engine::ErrorText(std::current_exception()));
        co_return std::nullopt;
    }
    // The action holds the overlay's handle, so the caller decides how long it stays by when it
    // disposes the action.
    co_return DisposableAction::Scope({}, [overlay]() mutable { overlay.Dispose(); });
}

}  // namespace

Task<std::optional<DisposableAction>> TutorialModule::Bonus(BonusType bonus) {
    switch (bonus) {
        case BonusType::Bomb:
            return SpawnOverlayAsync("TutorialBonusBombView");
        case BonusType::Letter:
            return SpawnOverlayAsync("TutorialBonusLetterView");
        case BonusType::Definition:
            return SpawnOverlayAsync("TutorialBonusDefinitionView");
        default:
            return Task<std::optional<DisposableAction>>::FromResult(std::nullopt);
    }
}

Task<std::optional<DisposableAction>> TutorialModule::Vexoer() {
    return SpawnOverlayAsync("TutorialVexoerView");
}

}  // namespace Vexo
