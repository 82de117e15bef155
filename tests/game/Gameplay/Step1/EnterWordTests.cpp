/*
 * Runs EnterWordController against a scripted keyboard and checks how one word entry ends: by
 * submit, skip, timeout or letter bonuses, or at once because the word already shows. The fixture
 * starts a level with CHAT, LOUP, CHAT, and Play runs one entry to its end and hands back the
 * result. Found words are kept in the current RuntimeGrid, so a test that needs them locked again
 * replaces it. The last test stands apart and checks which typing procedure the tutorial states
 * select.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/text/Utf.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Step1/EnterWordController.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level3State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Result = EnterWordController::ResultData;
using Testing::PlayerAction;
using Testing::ScriptedPlayer;

class EnterWordTest : public ::testing::Test {
protected:
    EnterWordTest() { player.StartLevel(10, {"CHAT", "LOUP", "CHAT"}); }

    std::shared_ptr<GridWord> Word(int index) { return player.Level().CurrentGrid->Words()[index]; }
    RuntimeGrid& Grid() { return *player.Level().CurrentRuntimeGrid; }

    // Submit and skip come a moment after the keys: a key and the button in the same pass
    // would both be taken, and the key wins.
    Task<Result> Enter(int index, bool timer = true) {
        return EnterWordController::StartAsync({Word(index), player.TopView(), timer, {}, false}, {});
    }
    // Runs the entry to its end, so the player's actions must be scripted before the call, at
    // times counted from Now().
    Result Play(int index, bool timer = true) {
        const auto entry = Enter(index, timer);
        EXPECT_TRUE(player.Run(entry));
        return entry.IsCompletedSuccessfully() ? entry.Result() : Result{};
    }
    bool Played(const std::string& key) { return player.Sound().Count("play " + key) > 0; }

    ScriptedPlayer player;
};

TEST_F(EnterWordTest, TypedWordIsJudgedAgainstTheGrid) {
    struct Case {
        const char* name;
        int entered;
        const char* typed;
        bool submit;
        bool guessed;
        int lettersCount;
        int revealed;  // the grid word revealed, -1 for none
    };
    // The typed word is judged against the grid's locked words, not just the one entered: CHAT
    // typed while LOUP is asked opens the first CHAT, at index 0. A miss counts no letters, even
    // for the three right ones in LOUS.
    const Case cases[] = {
        {"the entered word", 1, "LOUP", true, true, 4, 1},
        {"another locked word", 1, "CHAT", true, true, 4, 0},
        {"skipped with places left", 1, "LO", false, false, 0, -1},
        {"no grid word", 1, "LOUS", true, false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime grid locks the words found by the previous case again; the expected count
        // of three depends on it.
        player.Level().CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(player.Level().CurrentGrid);
        player.Type(player.Now() + 1.0, c.typed);
        if (c.submit)
            player.Submit(player.Now() + 2.0);
        else
            player.Skip(player.Now() + 2.0);
        const Result result = Play(c.entered);
        EXPECT_EQ(result.guessed, c.guessed);
        EXPECT_EQ(result.lettersCount, c.lettersCount);
        EXPECT_FALSE(result.didHandleVictory);
        if (c.revealed >= 0) {
            EXPECT_TRUE(Grid().IsWordOpen(Word(c.revealed)));
            EXPECT_GT(result.timeLeft, 20.0f);
        } else {
            EXPECT_EQ(Grid().LockedWordsCount(), 3);
            // A miss equals a default Result, whatever was typed and however much time remained.
            EXPECT_EQ(result, Result{});
        }
        EXPECT_TRUE(player.ScriptDone());
    }
    EXPECT_TRUE(Played("motTrouve"));
    EXPECT_TRUE(Played("motPerdu"));
    EXPECT_FALSE(Played("errorVexo"));
}

// A word found once can neither score again nor hide the second copy of a repeated word.
TEST_F(EnterWordTest, AFoundWordNeverScoresTwiceAndItsCopyCanStillBeFound) {
    player.Type(player.Now() + 1.0, "CHAT");
    player.Submit(player.Now() + 2.0);
    EXPECT_TRUE(Play(1).guessed);  // reveals the first CHAT while LOUP is entered
    EXPECT_TRUE(Grid().IsWordOpen(Word(0)));
    player.Type(player.Now() + 1.0, "CHAT");
    player.Submit(player.Now() + 2.0);
    EXPECT_TRUE(Play(1).guessed);  // the second copy
    EXPECT_TRUE(Grid().IsWordOpen(Word(2)));
    // Words 0 and 2 are both open now, so the third CHAT finds no locked match and counts as
    // wrong; LOUP is the one word still locked.
    player.Type(player.Now() + 1.0, "CHAT");
    player.Submit(player.Now() + 2.0);
    EXPECT_EQ(Play(1), Result{});  // only found words are left with that text
    EXPECT_EQ(Grid().LockedWordsCount(), 1);
}

TEST_F(EnterWordTest, AWordAlreadyShownIsRightAtOnceWithNoLetterCounted) {
    // Unlocking the four letters opens LOUP in the grid, so the entry ends without asking the
    // keyboard for a key.
    for (const char* letter : {"L", "O", "U", "P"}) Grid().UnlockLetter(Engine::Utf8ToUtf16(letter));
    const Result result = Play(1);
    EXPECT_TRUE(result.guessed);
    EXPECT_EQ(result.lettersCount, 0);
    EXPECT_EQ(player.Count("KeyboardView.OnKeyDownAsync"), 0);
}

TEST_F(EnterWordTest, TheCountdownEndsTheTypingAndJudgesWhatStands) {
    // The full word typed but not submitted is right; a partial word is wrong.
    player.Type(player.Now() + 1.0, "LOUP");
    const Result full = Play(1);
    EXPECT_TRUE(full.guessed);
    EXPECT_EQ(full.lettersCount, 4);
    // No button was scripted, so the entry lasts until the countdown runs out; the late clock
    // shows that the fourth letter did not end it early.
    EXPECT_GE(player.Now(), 24.0);

    player.Type(player.Now() + 1.0, "CH");
    EXPECT_EQ(Play(0), Result{});
    // CHAT shares no letter with the LOUP opened above, so nothing of it has been revealed.
    EXPECT_TRUE(Grid().IsWordClosed(Word(0)));
}

TEST_F(EnterWordTest, SubmitShowsOnlyOnceEveryPlaceIsFilledOutsideTheFinishingMove) {
    for (const bool vexo : {false, true}) {
        SCOPED_TRACE(vexo ? "finishing move" : "normal");
        player.calls.clear();
        player.Level().Vexo = vexo;
        player.Type(player.Now() + 1.0, "LOUP");
        player.Submit(player.Now() + 2.0);
        EXPECT_TRUE(Play(1, !vexo).guessed);
        std::vector<std::string> visibility;
        for (const auto& call : player.calls)
            if (call.rfind("KeyboardView.SetSubmitButtonVisible", 0) == 0) visibility.push_back(call);
        // One call for the empty word and one after each of the four letters make five. Normally
        // the first four hide the button and the fifth shows it; in the finishing move all five
        // show it.
        ASSERT_EQ(visibility.size(), 5u);
        for (std::size_t i = 0; i < visibility.size(); ++i)
            EXPECT_EQ(visibility[i], std::string("KeyboardView.SetSubmitButtonVisible(") +
                                         (vexo || i == 4 ? "True" : "False") + ")");
        // The definition is the clue outside the finishing move only.
        EXPECT_EQ(player.Count("EnterWordView.ShowDefinition"), vexo ? 0 : 1);
        // LOUP was opened in this round and must be locked again before the next.
        player.Level().CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(player.Level().CurrentGrid);
    }
}

TEST_F(EnterWordTest, LetterBonusUntilEveryLetterShowsCountsNoLetter) {
    std::vector<std::string> revealed;
    for (int i = 0; i < 3; ++i) player.At(player.Now() + 1.0 + i, PlayerAction::Bonus(BonusType::Letter));
    player.State().Letters = 5;
    // L, O, U, P: three bonuses leave one; the typed last letter finishes the word.
    const auto entry = EnterWordController::StartAsync(
        {Word(1), player.TopView(), true, [&](const std::string& l) { revealed.push_back(l); }, false}, {});
    // Stops after the bonuses at 1, 2 and 3 seconds with the entry still open, so an unfinished
    // run is expected and the return value is not checked.
    player.Run(entry, 4.5);
    ASSERT_EQ(revealed.size(), 3u);
    const std::string word = "LOUP";
    // The test does not fix which letters the bonuses reveal, so it looks for the one missing. If
    // L, U and P came up, O is typed and submitted, and lettersCount is 1 because only the typed
    // letter counts.
    for (const char c : word) {
        if (std::find(revealed.begin(), revealed.end(), std::string(1, c)) == revealed.end()) {
            player.Type(player.Now(), std::string(1, c));
            player.Submit(player.Now() + 0.5);
        }
    }
    ASSERT_TRUE(player.Run(entry));
    EXPECT_TRUE(entry.Result().guessed);
    EXPECT_EQ(entry.Result().lettersCount, 1);

    // Every letter by bonus: the typing ends as the bar restarts it; nothing is counted.
    player.Level().CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(player.Level().CurrentGrid);
    player.State().Letters = 5;
    // Four bonuses fill all four places; nothing is typed or submitted, and the entry still ends
    // as guessed.
    for (int i = 0; i < 4; ++i) player.At(player.Now() + 1.0 + i, PlayerAction::Bonus(BonusType::Letter));
    const Result all = Play(1);
    EXPECT_TRUE(all.guessed);
    EXPECT_EQ(all.lettersCount, 0);
}

TEST_F(EnterWordTest, TheBombSparesTheWordAndItsKeysStayBlownUpForTheNextEntry) {
    player.State().Bombs = 5;
    player.At(player.Now() + 1.0, PlayerAction::Bonus(BonusType::Bomb));
    player.Skip(player.Now() + 2.0);
    EXPECT_EQ(Play(1), Result{});
    // The blown letters are stored on the word itself and outlive the entry, which is how the
    // second entry can show them again without a new bomb.
    const auto blown = Word(1)->BlownUpLetters();
    EXPECT_EQ(blown.size(), 11u);
    for (const auto& letter : blown) EXPECT_EQ(std::u16string(u"LOUP").find(letter[0]), std::u16string::npos);

    player.calls.clear();
    player.Skip(player.Now() + 2.0);
    EXPECT_EQ(Play(1), Result{});
    EXPECT_EQ(player.Count("KeyboardView.SetBlownUpWithoutAnimation"), 1);
    const auto restored = std::find_if(player.calls.begin(), player.calls.end(), [](const std::string& call) {
        return call.rfind("KeyboardView.SetBlownUpWithoutAnimation", 0) == 0;
    });
    ASSERT_NE(restored, player.calls.end());
    // Ten commas separate eleven letters, matching the eleven blown up earlier.
    EXPECT_EQ(std::count(restored->begin(), restored->end(), ','), 10);
}

TEST_F(EnterWordTest, AWrongWordOutsideStep1PlaysTheOtherSound) {
    // The fixture's level plays motPerdu for a miss; only the type changes here, so it alone
    // selects errorVexo.
    player.Level().CurrentLevel->Type = "Step2";
    player.Skip(player.Now() + 2.0);
    EXPECT_EQ(Play(1), Result{});
    EXPECT_TRUE(Played("errorVexo"));
    EXPECT_FALSE(Played("motPerdu"));
}

TEST(EnterWordProcedureTest, TheStepStatesChooseTheTypingProcedure) {
    using P = GameplayStateOperations::EnterWordProcedure;
    ScriptedPlayer player;  // the states read the level's services
    const Step1NormalState normal1;
    const Step2NormalState normal2;
    const Step1Level1State level1;
    const Step1Level2State level2;
    const Step1Level3State level3;
    const Step1Level4State level4;
    const Step2Level5State level5;
    struct Case {
        const IStep1State* step1;
        const IStep2State* step2;
        bool allowed;
        P procedure;
    };
    // Step2Level5State wins over the Step1 state when `allowed` is true, as the last row shows
    // with level1. Otherwise level1 and level2 give their own procedure even with `allowed` false,
    // level3 and level4 need it true, and the remaining rows fall back to InputOrTimeout.
    const Case cases[] = {
        {&normal1, &normal2, true, P::InputOrTimeout},     {&normal1, &level5, true, P::SpecialStep2Level5},
        {&normal1, &level5, false, P::InputOrTimeout},     {&level1, &normal2, false, P::SpecialStep1Level1},
        {&level2, &normal2, false, P::SpecialStep1Level2}, {&level3, &normal2, true, P::SpecialStep1Level3},
        {&level3, &normal2, false, P::InputOrTimeout},     {&level4, &normal2, true, P::SpecialStep1Level4},
        {&level4, &normal2, false, P::InputOrTimeout},     {&level1, &level5, true, P::SpecialStep2Level5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameplayStateOperations::ChooseEnterWordProcedure(c.step1, c.step2, c.allowed),
                  c.procedure);
}

}  // namespace
}  // namespace Vexo
