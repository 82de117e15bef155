/*
 * Checks the tutorial's step states, first built directly and then as TutorialStates picks them
 * for a level number. The direct tests read a state's switches, bonus masks and popup lines, and
 * compare the lines with the localized texts of the ScriptedPlayer set up beforehand. One test
 * ties states and level record together and drops the record to see who keeps whom alive. The
 * fixture tests give the catalogue a world of five levels, start from a level outside it, and
 * compare pointers to see which level ended up current.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Tutorial/StateLines.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level3State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Gameplay/Tutorial/TutorialStates.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/World.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;
// The three bonus flags joined, expected as the mask of a state that holds none of them back.
constexpr BonusType All = BonusType::Definition | BonusType::Letter | BonusType::Bomb;

TEST(StepStatesTest, EachStep1StateSuppliesItsSwitchesMasksAndTextForm) {
    ScriptedPlayer player;
    // Rows are filled by position and five bools stand side by side, so two swapped values would
    // still compile. Keep the initializers in the order declared here.
    struct Row {
        std::shared_ptr<IStep1State> state;
        bool disableWrong, timer, explanation, hint, levelEnd;
        BonusType mask, unlimited;
        std::size_t specificLines;
        const char* textForm;
    };
    // In each row the unlimited mask lies within the allowed mask. Level 4, for example, allows
    // all three bonuses but makes only Letter unlimited, while level 1 allows none and so has
    // nothing unlimited.
    const Row rows[] = {
        {std::make_shared<Step1NormalState>(), false, true, true, false, false, All, BonusType::None, 0,
         "Vexo.UI.Gameplay.Step1NormalState"},
        {std::make_shared<Step1Level1State>(), true, false, true, true, true, BonusType::None,
         BonusType::None, 3, "Vexo.UI.Gameplay.Step1Level1State"},
        {std::make_shared<Step1Level2State>(), false, true, true, true, false, BonusType::Definition,
         BonusType::Definition, 1, "Vexo.UI.Gameplay.Step1Level2State"},
        {std::make_shared<Step1Level3State>(), false, true, true, false, false, BonusType::Bomb,
         BonusType::Bomb, 3, "Vexo.UI.Gameplay.Step1Level3State"},
        {std::make_shared<Step1Level4State>(), false, true, true, true, false, All, BonusType::Letter, 3,
         "Vexo.UI.Gameplay.Step1Level4State"},
    };
    for (const auto& row : rows) {
        // The expectations below are shared by all rows, so the trace is what tells which state
        // failed.
        SCOPED_TRACE(row.textForm);
        EXPECT_EQ(row.state->NeedToDisableWrongLetters(), row.disableWrong);
        EXPECT_EQ(row.state->NeedQuestionTimer(), row.timer);
        EXPECT_EQ(row.state->NeedAnswerExplanation(), row.explanation);
        EXPECT_EQ(row.state->NeedSpecialSelectWordHint(), row.hint);
        EXPECT_EQ(row.state->IsLevelEndDuringEnterWord(), row.levelEnd);
        EXPECT_EQ(row.state->BonusesMask(), row.mask);
        EXPECT_EQ(row.state->BonusesUnlimitedMask(), row.unlimited);
        EXPECT_EQ(row.state->StateSpecificPopupInputs().size(), row.specificLines);
        EXPECT_EQ(row.state->ToString(), row.textForm);
    }
    EXPECT_EQ(Step2NormalState().ToString(), "Vexo.UI.Gameplay.Step2NormalState");
    EXPECT_EQ(Step2Level5State().ToString(), "Vexo.UI.Gameplay.Step2Level5State");
}

TEST(StepStatesTest, LinesCarryTheirTextsPlaceholdersChainsAndQuotes) {
    ScriptedPlayer player;
    // The 7 given here is the value the intro line must show further down.
    player.StartLevel(7, {"CHAT"});
    auto& texts = player.Localization();
    // Builds an expected line by putting the value in place of the first five-character _VAL_
    // marker. If a text lost its marker, find would return npos and replace would throw
    // std::out_of_range, so the test fails instead of comparing an unfilled text.
    const auto replaced = [&](const char* key, const std::string& value) {
        std::string text = texts.GetText(key);
        text.replace(text.find("_VAL_"), 5, value);
        return text;
    };

    // The state is a temporary that is gone after this statement, so the chained lines are read
    // from the returned value alone. The assertion guards the dereferences of intro and next
    // below.
    const auto intro = Step1NormalState().IntroPopupInput();
    ASSERT_TRUE(intro && intro->next);
    EXPECT_EQ(intro->message, replaced("STEP1_INTRO", "7"));
    EXPECT_EQ(intro->next->message, texts.GetText("STEP1_GO"));
    EXPECT_FLOAT_EQ(intro->next->timeout, 1.3f);
    EXPECT_EQ(Step1Level3State().IntroPopupInput()->message, intro->message) << "as normal";

    const Step1Level1State level1;
    EXPECT_EQ(level1.FirstQuestionPopupInput("K")->message, replaced("LEVEL_1_FTU_2", "K"));
    // Of the level 1 lines, the one at index 2 keeps its quotes and the one at index 0 does not.
    // The indexing relies on the three lines counted in the test above.
    EXPECT_TRUE(level1.StateSpecificPopupInputs()[2].preserveQuotes);
    EXPECT_FALSE(level1.StateSpecificPopupInputs()[0].preserveQuotes);
    EXPECT_TRUE(level1.GetEnterWordCorrectAnswerPopupInput("CHAT")->preserveQuotes);
    EXPECT_FALSE(Step1NormalState().FirstQuestionPopupInput("K").has_value());

    const auto explanation = Step1Level3State().EnterWordExplanationPopupInput();
    EXPECT_EQ(explanation->message, replaced("LEVEL_3_FTU_3", "11"));
    EXPECT_FLOAT_EQ(explanation->next->timeout, 1.3f);

    // The theme fills the second line of the chain, so it is read through next and not from the
    // intro itself.
    const auto step2 = Step2Level5State().IntroPopupInput();
    EXPECT_EQ(step2->next->message, replaced("LEVEL_5_FTU_3", "Thème"));
    EXPECT_FLOAT_EQ(step2->next->timeout, 6.8f);
    EXPECT_FALSE(Step2NormalState().PreStartTimerPopupInput("90").has_value());
}

using States = std::pair<std::shared_ptr<IStep1State>, std::shared_ptr<IStep2State>>;
using Make = States (*)(std::shared_ptr<ILocalizationService>, std::shared_ptr<LevelSharedData>);

// Builds both states on the same texts and record. The template arguments pick the classes while
// the signature stays the same, which lets every pairing sit in one array of Make pointers. The
// parameters are local copies, so once the call returns they no longer count as owners of the
// record.
template <class Step1, class Step2>
States MakeStates(std::shared_ptr<ILocalizationService> texts, std::shared_ptr<LevelSharedData> record) {
    return {std::make_shared<Step1>(texts, record), std::make_shared<Step2>(texts, record)};
}

// The level record owns its step states, and the states read the record: were that link owning,
// the two would keep each other alive for ever. A state outliving its record still speaks.
TEST(StepStatesTest, AStateHeldByItsLevelRecordLetsTheRecordGoAndSpeaksWithoutIt) {
    ScriptedPlayer player;
    const auto texts = Services::GetService<ILocalizationService>();
    const Make makes[] = {
        &MakeStates<Step1NormalState, Step2NormalState>,
        &MakeStates<Step1Level2State, Step2Level5State>,
        &MakeStates<Step1Level3State, Step2NormalState>,
        &MakeStates<Step1Level4State, Step2Level5State>,
    };
    // The intro expected once the record is gone: with no level to read, the number in the text is
    // 0.
    const std::string noLevel = StateLines(texts).Text("STEP1_INTRO", "0");
    for (const Make make : makes) {
        auto record = std::make_shared<LevelSharedData>();
        // The weak pointer watches the record without owning it, so it can report afterwards
        // whether the record was freed.
        const std::weak_ptr<LevelSharedData> watch = record;
        // These local pointers keep the states alive after the record lets go of its own, so they
        // can still be questioned below.
        const auto [step1, step2] = make(texts, record);
        record->Step1State = step1;
        record->Step2State = step2;
        // Drops the test's only owning pointer to the record. A state holding an owning link would
        // keep the count above zero here, and the watch would not expire.
        record.reset();
        const std::string names = step1->ToString() + " " + step2->ToString();
        EXPECT_TRUE(watch.expired()) << names;
        const auto intro = step1->IntroPopupInput();
        ASSERT_TRUE(intro) << names;
        EXPECT_EQ(intro->message, noLevel) << names;
        step2->IntroPopupInput();  // reads the theme of a record that is gone
    }
}

class TutorialStatesTest : public ::testing::Test {
protected:
    // Builds level_1 to level_5 in order, so level n sits at index n - 1, and makes a level
    // outside that world the current one.
    TutorialStatesTest() {
        auto first = std::make_shared<World>();
        first->Id = "world_1";
        for (int n = 1; n <= 5; ++n) {
            auto level = std::make_shared<Level>();
            level->Id = "level_" + std::to_string(n);
            first->Levels.push_back(level);
        }
        player.Catalogue().Worlds.push_back(first);
        // It shares the Id level_3 with a catalogue level but is another object. Only a pointer
        // comparison can therefore tell whether the current level was replaced.
        elsewhere = std::make_shared<Level>();
        elsewhere->Id = "level_3";
        player.Level().CurrentLevel = elsewhere;
    }

    // The flag starts as true, so a false result can only come from the call having written it.
    // The chosen states and level are left in the player's level record, where the tests read
    // them.
    bool Resolve(int level) {
        bool anySpecial = true;
        TutorialStates().ResolveSpecialGameplayStates(player.State(), level, anySpecial);
        return anySpecial;
    }
    std::string Step1() { return player.Level().Step1State->ToString(); }
    std::string Step2() { return player.Level().Step2State->ToString(); }

    ScriptedPlayer player;
    std::shared_ptr<Level> elsewhere;
};

TEST_F(TutorialStatesTest, LevelThreeNeverCompletedIsPlayedOnTheFirstWorldWithItsTutorial) {
    EXPECT_TRUE(Resolve(3));
    // Level 3 is at index 2 of the first world, and it has taken the place of the level that was
    // current.
    EXPECT_EQ(player.Level().CurrentLevel, player.Catalogue().Worlds[0]->Levels[2]);
    EXPECT_EQ(Step1(), "Vexo.UI.Gameplay.Step1Level3State");
    EXPECT_EQ(Step2(), "Vexo.UI.Gameplay.Step2NormalState");

    // The same level is resolved again once completed. The current level must be put back first,
    // because the earlier call replaced it and the last check would otherwise prove nothing.
    player.State().CompleteLevel("level_3", 10, 60, false);
    player.Level().CurrentLevel = elsewhere;
    EXPECT_FALSE(Resolve(3));
    EXPECT_EQ(Step1(), "Vexo.UI.Gameplay.Step1NormalState");
    EXPECT_EQ(player.Level().CurrentLevel, elsewhere);
}

TEST_F(TutorialStatesTest, LevelSixAndSwitchedOffTutorialsKeepTheLevelWithNormalStates) {
    // The world holds five levels, so 6 lies just past its last one.
    EXPECT_FALSE(Resolve(6));
    EXPECT_EQ(player.Level().CurrentLevel, elsewhere);
    EXPECT_EQ(Step1(), "Vexo.UI.Gameplay.Step1NormalState");

    player.State().GamePreferences.TutorialEnable = false;
    // Level 2 exists in the first world and has not been completed here, which leaves the
    // switched-off preference as the reason for the normal states.
    EXPECT_FALSE(Resolve(2));
    EXPECT_EQ(player.Level().CurrentLevel, elsewhere);
    EXPECT_EQ(Step1(), "Vexo.UI.Gameplay.Step1NormalState");
}

TEST_F(TutorialStatesTest, LevelFivePlaysTheStep2Tutorial) {
    // One special state is enough for a true answer: step 1 stays normal here while step 2 gets
    // its tutorial.
    EXPECT_TRUE(Resolve(5));
    EXPECT_EQ(Step1(), "Vexo.UI.Gameplay.Step1NormalState");
    EXPECT_EQ(Step2(), "Vexo.UI.Gameplay.Step2Level5State");
}

TEST_F(TutorialStatesTest, AFirstWorldShorterThanTheTutorialKeepsTheLevelWithNormalStates) {
    // Leaves only level_1 and level_2, so index 3, where level 4 would be, no longer exists.
    player.Catalogue().Worlds[0]->Levels.resize(2);
    EXPECT_FALSE(Resolve(4));
    EXPECT_EQ(player.Level().CurrentLevel, elsewhere);
    EXPECT_EQ(Step1(), "Vexo.UI.Gameplay.Step1NormalState");
}

}  // namespace
}  // namespace Vexo
