#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::ScriptedPlayer;

class Step1LevelTest : public ::testing::Test {
protected:
    // The question of a letter is answered by its key.
    void Answer(const std::string& letter) { player.Later(0.5, PlayerAction::Key(letter)); }
    void Pick(const std::string& word) { player.Later(0.5, PlayerAction::Swipe(word)); }
    void Type(const std::string& word) {
        player.TypeLater(0.2, word);
        player.Later(0.5, PlayerAction::Button(0, "KeyboardView"));
    }

    std::optional<bool> PlayLevel(double maxSeconds = 600.0) {
        const auto run = GameplayControllerStep1::StartAsync({});
        EXPECT_TRUE(player.Run(run, maxSeconds));
        return run.IsCompletedSuccessfully() ? run.Result() : std::nullopt;
    }

    ScriptedPlayer player;
};

TEST_F(Step1LevelTest, AGridPlayedWordByWordIsWon) {
    player.StartLevel(10, {"CHAT", "LOUP"});
    Answer("A");
    Pick("CHAT");
    Type("CHAT");
    Answer("L");
    Pick("LOUP");
    Type("LOUP");
    EXPECT_EQ(PlayLevel(), std::optional<bool>(true));
    EXPECT_TRUE(player.ScriptDone());
    EXPECT_EQ(player.Level().CurrentRuntimeGrid->LockedWordsCount(), 0);
    EXPECT_GT(player.Level().Score, 0);
}

}  // namespace
}  // namespace Vexo
