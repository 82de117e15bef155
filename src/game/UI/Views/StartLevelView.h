#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

class GameState;

// The level-start popup: the level's title, its saved stars and best score, the three bonus
// stocks with their shop buttons, and play (or replay), rules, ask a friend, sign-in and
// close. It only shows and waits; the level-start popup decides what a press does.
class StartLevelView final : public Engine::TemplateComponent<StartLevelView, View> {
public:
    static constexpr std::string_view Name = "StartLevelView";

    Engine::Ref<Engine::Text> levelNum;
    std::vector<Engine::Ref<Engine::SceneObject>> stars;
    Engine::Ref<Engine::Text> textBestScore;
    Engine::Ref<Engine::Button> addBombs;
    Engine::Ref<Engine::Button> addLetters;
    Engine::Ref<Engine::Button> addDefinitions;
    Engine::Ref<Engine::Text> textBombs;
    Engine::Ref<Engine::Text> textLetters;
    Engine::Ref<Engine::Text> textDefinitions;
    Engine::Ref<Engine::Button> help;
    Engine::Ref<Engine::Button> playFirstTime;
    Engine::Ref<Engine::Button> replay;
    Engine::Ref<Engine::Button> facebookCallFriend;
    Engine::Ref<Engine::Button> facebookConnect;
    Engine::Ref<Engine::Button> close;
    Engine::Ref<Engine::SceneObject> facebookConnected;
    Engine::Ref<Engine::SceneObject> facebookDisconnected;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(StartLevelView, levelNum, stars, textBestScore, playFirstTime, replay,
                                 close),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(StartLevelView, addBombs, addLetters, addDefinitions, textBombs,
                                          textLetters, textDefinitions, help, facebookCallFriend,
                                          facebookConnect, facebookConnected, facebookDisconnected));
    }

    StartLevelView() = default;
    StartLevelView(const StartLevelView&) = default;

    // Fills the popup for the shared current level from the save.
    void UpdateView(GameState& state, CancellationToken token);

    // Shows play for a first step-1 play, replay otherwise, and waits for its click.
    Task<void> OnPlay(CancellationToken token);
    Task<int> OnClose(CancellationToken token);
    Task<void> OnHelp(CancellationToken token);
    // Shows the ask-a-friend button (it stays shown) and waits for its click.
    Task<void> OnFacebookCallFriend(CancellationToken token);
    // Shows the sign-in button, waits for its click, hides it.
    Task<void> FacebookConnect(CancellationToken token);
    // Each writes its stock on its button ("+" when empty) and waits for the button.
    Task<void> OnBombAsync(int amount, CancellationToken token);
    Task<void> OnLetterAsync(int amount, CancellationToken token);
    Task<void> OnDefinitionAsync(int amount, CancellationToken token);

    // What a bonus button shows for its stock.
    static std::string AmountText(int amount);
};

}  // namespace Vexo
