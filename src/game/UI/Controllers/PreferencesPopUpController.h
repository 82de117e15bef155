#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

class GameState;
class IGameStateProvider;
class PreferencesView;

// The preferences popup, run by the overlay's preferences button on a fresh value. It hides
// the overlay while it is open and shows it again however it ends, except when the player
// asks to delete the account: the deletion popup, started once the view is gone, shows it
// then. The switches store their new value at once; the rules, the help and credits pages,
// the Facebook sign-in or sign-out run from here.
class PreferencesPopUpController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "PreferencesPopUpController";

    Task<void> RunAsync(CancellationToken token) override;

private:
    std::shared_ptr<IGameStateProvider> gameStateProvider;
    std::shared_ptr<GameState> gameState;
    Engine::Ref<PreferencesView> view;
    bool repeat = false;
};

}  // namespace Vexo
