#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Models/GameState.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"
#include "support/Step1Script.h"

namespace Vexo {
namespace {

using Kind = Testing::PlayerAction::Kind;
using Testing::PlayerAction;
using Testing::ScriptedPlayer;

// Plays a step-1 level as a player who knows every answer: the key of each question, a
// highlighted word still hidden to swipe (any hidden word in the finishing move), the word
// typed and submitted, the bonus a tutorial overlay asks for, the button a tutorial forces.
// Host lines and offers are left to time out.
class Autoplayer {
public:
    explicit Autoplayer(ScriptedPlayer& player) : player_(player) {}

    void Step() {
        if (!player_.ScriptDone()) return;
        const int entries = player_.Count("EnterWordView.InitAsync");
        const bool typing = player_.Spawner().Live("EnterWordView") > 0;
        if (typing && player_.IsWaiting(Kind::Key, "KeyboardView")) {
            if (typedEntry_ != entries) {
                typedEntry_ = entries;
                player_.Type(player_.Now(), entered_);
            } else if (player_.IsWaiting(Kind::Button, "KeyboardView")) {
                player_.Submit(player_.Now());
            }
            return;
        }
        if (!typing && player_.IsWaiting(Kind::Key, "KeyboardView")) {
            player_.At(player_.Now(), PlayerAction::Key(LastQuestionLetter()));
            return;
        }
        if (player_.IsWaiting(Kind::Swipe)) {
            if (const auto word = WordToSwipe()) {
                entered_ = Engine::Utf16ToUtf8(word->Word());
                player_.At(player_.Now(), PlayerAction::Swipe(entered_));
            }
            return;
        }
        for (const auto& [overlay, bonus] : {std::pair{"TutorialBonusBombView", BonusType::Bomb},
                                             std::pair{"TutorialBonusLetterView", BonusType::Letter}}) {
            if (player_.Spawner().Live(overlay) > 0 && player_.IsWaiting(Kind::Bonus)) {
                player_.At(player_.Now(), PlayerAction::Bonus(bonus));
                return;
            }
        }
        if (player_.IsWaiting(Kind::Button, "GridView"))
            player_.At(player_.Now(), PlayerAction::Button(0, "GridView"));
    }

private:
    std::string LastQuestionLetter() const {
        constexpr std::string_view prefix = "QuestionView.SetQuestion(Question ";
        for (auto it = player_.calls.rbegin(); it != player_.calls.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size(), it->size() - prefix.size() - 1);
        return {};
    }
    // The first highlighted word still hidden; in the finishing move, any hidden word.
    std::shared_ptr<GridWord> WordToSwipe() const {
        const auto& grid = *player_.Level().CurrentRuntimeGrid;
        if (!player_.Level().Vexo) {
            constexpr std::string_view prefix = "GridView.HighlightWords(";
            for (auto it = player_.calls.rbegin(); it != player_.calls.rend(); ++it) {
                if (it->rfind(prefix, 0) != 0) continue;
                std::string list = it->substr(prefix.size(), it->size() - prefix.size() - 1) + ",";
                for (std::size_t start = 0, comma; (comma = list.find(',', start)) != std::string::npos;
                     start = comma + 1) {
                    const std::u16string text = Engine::Utf8ToUtf16(list.substr(start, comma - start));
                    for (const auto& word : grid.LockedWords())
                        if (word->Word() == text && grid.IsWordClosed(word)) return word;
                }
                break;
            }
        }
        for (const auto& word : grid.LockedWords())
            if (grid.IsWordClosed(word)) return word;
        return nullptr;
    }

    ScriptedPlayer& player_;
    std::string entered_;
    int typedEntry_ = -1;
};

TEST(ShippedLevelsTest, TheTutorialLevelsAndLevelSixArePlayedThrough) {
    struct Case {
        int level;
        const char* state;
        bool offers;         // the finishing move is offered between rounds
        const char* lesson;  // the overlay of the bonus the level teaches
    };
    // The shipped tutorial grids end on a question: every level ends in the step-1 victory.
    const Case cases[] = {
        {1, "Vexo.UI.Gameplay.Step1Level1State", false, nullptr},
        {2, "Vexo.UI.Gameplay.Step1Level2State", false, nullptr},
        {3, "Vexo.UI.Gameplay.Step1Level3State", true, "spawn TutorialBonusBombView"},
        {4, "Vexo.UI.Gameplay.Step1Level4State", true, "spawn TutorialBonusLetterView"},
        {6, "Vexo.UI.Gameplay.Step1NormalState", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        ScriptedPlayer::Options options;
        options.questions = 50;
        Testing::Step1Script script(options);
        ScriptedPlayer& player = script.player;
        player.StartShippedLevel(c.level);
        ASSERT_EQ(player.Level().Step1State->ToString(), c.state);
        const int levelEnds = player.Count("spawn LevelEndView");
        const auto grid = player.Level().CurrentRuntimeGrid;
        Autoplayer autoplayer(player);
        const auto run = GameplayControllerStep1::StartAsync({});
        const bool ended = player.Time().RunUntil(
            [&] {
                autoplayer.Step();
                return run.IsCompleted();
            },
            60000);
        ASSERT_TRUE(ended);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(run.Result(), std::optional<bool>(true));
        EXPECT_EQ(grid->LockedWordsCount(), 0);
        // Tutorial level 1 saves itself, and its level end, shown from its victory, clears
        // the level as it closes.
        const auto saved = player.State().GetLevel("level_1");
        const int score = c.level == 1 && saved ? saved->BestScore : player.Level().Score;
        EXPECT_EQ(score, script.QuestionPoints() + script.WordPoints());
        EXPECT_GT(score, 0);
        EXPECT_EQ(player.Count("VexoButtonPopupView.Show") > 0, c.offers);
        if (c.lesson) {
            EXPECT_GT(player.Count(c.lesson), 0);
        }
        EXPECT_EQ(player.Count("spawn LevelEndView"), levelEnds + (c.level == 1 ? 1 : 0));
    }
}

}  // namespace
}  // namespace Vexo
