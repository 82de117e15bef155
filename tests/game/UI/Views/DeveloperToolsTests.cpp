/*
 * Covers the developer tools from stored options up to the panel on screen: saving and loading the
 * settings, the footer taps that open the panel, the choice of extreme questions, and the panel
 * and question tester run over game templates. The rule tests call their functions directly, while
 * the fixture tests share one French screen, its services and a state provider. Panel actions
 * change the game state through that provider, so the tests load the state again after an action
 * to see its effect. Waiting work moves only when a test advances frames or the harness clock.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Achievement.h"
#include "game/Models/Level.h"
#include "game/Models/World.h"
#include "game/UI/Controllers/CheatModuleController.h"
#include "game/UI/Modules/CheatModule.h"
#include "game/UI/Views/CheatModuleView.h"
#include "game/UI/Views/FooterTaps.h"
#include "game/UI/Views/QuestionTester.h"
#include "support/FrenchScreen.h"

namespace Vexo {
namespace {

using Question = Vexo::Question;

// An empty text or response is allowed and matters to the extremes test, where empty and shortest
// non-empty are separate picks.
std::shared_ptr<Question> Q(int id, std::string moreText, std::string response) {
    auto question = std::make_shared<Question>();
    question->Id = id;
    question->QuestionMoreText = std::move(moreText);
    question->Response = std::move(response);
    return question;
}

TEST(DeveloperSettings, NothingStoredGivesEveryOptionOffAndWhatIsSavedComesBack) {
    Testing::StateServices services;
    auto load = CheatModule::CheatState::LoadAsync();
    // No clock is pumped in this test: loading and saving the settings must finish within the call
    // itself.
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    const CheatModule::CheatState fresh = *load.Result();
    for (const bool flag :
         {fresh.isCheatModeEnabled, fresh.showQuestionAswhers, fresh.showGridWords, fresh.clickToSkipLevel,
          fresh.showEnterWordWords, fresh.skipMissionTimer, fresh.displayAdsStatus, fresh.preShowInfo})
        EXPECT_FALSE(flag);
    EXPECT_EQ(fresh.adsMode, CheatModule::AdsMode::NoCheat);
    EXPECT_EQ(fresh.currentAchievement, AchievementType::Unknown);

    CheatModule::CheatState changed;
    changed.showGridWords = true;
    changed.adsMode = CheatModule::AdsMode::ForsedOn;
    changed.currentAchievement = AchievementType::mot;
    auto save = changed.SaveAsync();
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    // Looks at the raw stored text, which pins both the preference key and the field name.
    // Renaming either would lose settings already saved, though a save and load round trip alone
    // would still pass.
    EXPECT_NE(Engine::Preferences::Store().GetString("CheatModule").find("\"showGridWords\":true"),
              std::string::npos);
    auto again = CheatModule::CheatState::LoadAsync();
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(again.Result()->showGridWords);
    EXPECT_EQ(again.Result()->adsMode, CheatModule::AdsMode::ForsedOn);
    EXPECT_EQ(again.Result()->currentAchievement, AchievementType::mot);
}

TEST(DeveloperSettings, FiveFooterTapsWithinThreeSecondsOpenTheToolsOnlyWhenTheGateIsOn) {
    // With the gate on, the fifth tap inside the window opens the tools. In the third case the tap
    // at 5 closes the run 2, 3.5, 4, 4.5, 5, so a span of exactly 3 seconds still counts. In the
    // second case the tap at 4.5 finds only 2, 3.5 and 4 before it, four in all. Ten quick taps
    // open twice, not six times, because the count starts again after each opening.
    struct Case {
        bool gate;
        std::vector<double> taps;
        int opened;
    };
    const Case cases[] = {
        {true, {0, 0.5, 1, 1.5, 2}, 1},
        {true, {0, 1, 2, 3.5, 4, 4.5}, 0},  // the first two fall out of the window
        {true, {0, 1, 2, 3.5, 4, 4.5, 5}, 1},
        {true, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, 2},
        {false, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, 0},
    };
    for (const Case& c : cases) {
        FooterTaps taps(c.gate);
        int opened = 0;
        for (double at : c.taps) opened += taps.Tap(at) ? 1 : 0;
        EXPECT_EQ(opened, c.opened) << (c.gate ? "gate on, " : "gate off, ") << c.taps.size() << " taps";
    }
}

TEST(QuestionTesterRules, TheSixExtremesComeInOrderAndTheFirstWinsTies) {
    // Ties are planted on purpose: 3 and 6 share the longest text, 4 and 5 the shortest non-empty
    // one, and 2 and 6 both have one-letter answers. The lower id comes first in the list and
    // wins. Questions 2, 3 and 4 are picked twice, so repeats are kept, not removed.
    const QuestionTester::QuestionList questions = {
        Q(1, "moyen texte", "REPONSE"),
        Q(2, "", "A"),
        Q(3, "un texte bien plus long que les autres", ""),
        Q(4, "court", "UNE REPONSE TRES LONGUE"),
        Q(5, "court", "AB"),
        Q(6, "un texte bien plus long que les autres", "X"),
    };
    std::vector<int> ids;
    for (const auto& question : QuestionTester::PickExtremes(questions)) ids.push_back(question->Id);
    // longest text, shortest non-empty text, shortest text, longest answer, shortest non-empty
    // answer, shortest answer
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 2, 4, 2, 3}));
    EXPECT_TRUE(QuestionTester::PickExtremes({}).empty());
}

// The developer panel and the tester over the game's templates, with a catalogue of three
// levels and two achievements of one kind.
class DeveloperToolsTest : public ::testing::Test {
protected:
    // The levels and achievements go into the config before the state provider is registered. Both
    // achievements have the type "mot" and differ in quantity, 10 and 50, so one kind covers two
    // goals.
    DeveloperToolsTest() {
        auto world = Testing::MakeWorld("A1", {"level_1", "level_2", "level_3"});
        services.appConfig->Worlds.push_back(world);
        for (const char* id : {"mot_10", "mot_50"}) {
            auto achievement = std::make_shared<Achievement>();
            achievement->Id = id;
            achievement->Type = "mot";
            achievement->Quantity = std::string(id) == "mot_10" ? 10 : 50;
            services.appConfig->Achievements.push_back(achievement);
        }
        states = services.RegisterStateProvider();
    }

    // Loads through the provider on each call. After a change, call it again rather than reading a
    // pointer taken earlier.
    std::shared_ptr<GameState> State() {
        auto load = states->LoadStateAsync();
        harness.Time().RunUntilDone(load, 10);
        return load.Result();
    }

    std::string TextOf(const Engine::Ref<Engine::Text>& text) const { return text->GetText(); }

    // Must stay the first member: the two references below bind to its parts, and members are
    // initialised in the order of declaration.
    Testing::FrenchScreen screen;
    Testing::StateServices& services = screen.services;
    Testing::SceneHarness& harness = screen.harness;
    std::shared_ptr<GameStateProvider> states;
};

TEST_F(DeveloperToolsTest, UnlockingALevelSavesEveryEarlierLevelAtAHundredPercent) {
    // The limit is exclusive: 3 marks levels 1 and 2 as won and leaves level 3 without an entry.
    auto change = states->ModifyStateAsync(
        [](GameState& state) { CheatModuleController::UnlockLevelsBelow(state, 3); });
    harness.Time().RunUntilDone(change, 10);
    const auto state = State();
    for (const char* id : {"level_1", "level_2"}) {
        ASSERT_TRUE(state->GetLevel(id)) << id;
        EXPECT_EQ(state->GetLevel(id)->BestPercent, 100) << id;
    }
    EXPECT_FALSE(state->GetLevel("level_3"));
}

TEST_F(DeveloperToolsTest, TheEditorShowsTheLastAchievementOfTheKindAndUnknownHidesIt) {
    // Different progress for the two achievements shows which one the editor reads: 12 comes from
    // "mot_50", the last of the kind. Both are below their quantities, so neither counts as
    // achieved yet.
    auto seed = states->ModifyStateAsync([](GameState& state) {
        state.ReportAchievement("mot_10", 7);
        state.ReportAchievement("mot_50", 12);
    });
    harness.Time().RunUntilDone(seed, 10);
    auto view = harness.Spawn<CheatModuleView>();
    ASSERT_TRUE(view);
    CheatModule::CheatState settings;
    settings.currentAchievement = AchievementType::mot;
    view->UpdateView(settings, State());
    EXPECT_TRUE(view->editAchievementGroup->ActiveSelf());
    EXPECT_EQ(TextOf(view->currentAchievementProgressText), "Current Progress = 12")
        << "the last of the kind";
    // Amounts add up while pending: 5 + 10 = 15, and the preview is 12 + 15 = 27. Nothing is
    // written to the game state until they are applied.
    view->AddToCurrentAchievement(5);
    view->AddToCurrentAchievement(10);
    EXPECT_EQ(TextOf(view->currentAchievementProgressToAddText), "Progress To Be Added = 15");
    EXPECT_EQ(TextOf(view->currentAchievementProgressNewText), "New Progress = 27");
    EXPECT_EQ(TextOf(view->currentAchievementText), "Mot - Guess Words");

    settings.currentAchievement = AchievementType::Unknown;
    view->UpdateView(settings, State());
    EXPECT_FALSE(view->editAchievementGroup->ActiveSelf());
    EXPECT_EQ((*view->achievementProgressToAdd)[AchievementType::Unknown], 0) << "Unknown adds nothing";

    // The pending 15 is kept per kind, so it survives the switch to Unknown and back. Applying
    // writes the new total rather than adding the amount to each achievement: "mot_10" goes from 7
    // to 27, not to 22.
    view->SelectAchievementType(AchievementType::mot);
    view->ApplyNewAchievements();
    harness.Frames(2);
    EXPECT_FALSE(view->achievementProgressToAdd) << "applied, the pending amounts go";
    const auto state = State();
    // Every achievement of the kind not achieved yet takes the new progress.
    EXPECT_EQ(state->GetAchievementProgress("mot_10"), 27);
    EXPECT_EQ(state->GetAchievementProgress("mot_50"), 27);
}

TEST_F(DeveloperToolsTest, ThePanelStoresItsOptionsUnlocksAndClearsTheSavesUntilClosed) {
    auto run = CheatModuleController::StartAsync();
    harness.Advance(1.0);
    ASSERT_TRUE(harness.Find("CheatModuleView"));
    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/ShowGridWords"));
    harness.Frames(3);
    // Read back while the panel is still open, which proves that the toggle saves by itself and
    // does not wait for Close.
    auto stored = CheatModule::CheatState::LoadAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(stored, 10));
    EXPECT_TRUE(stored.Result()->showGridWords) << "stored under \"CheatModule\" at once";

    // Two taps bring the stepper to 3, and the limit is exclusive here too, so level 3 stays
    // locked.
    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/UnlockMore"));
    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/UnlockMore"));
    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/ApplyUnlock"));
    harness.Frames(3);
    ASSERT_TRUE(State()->GetLevel("level_2")) << "the stepper reads 3: levels 1 and 2 are won";
    EXPECT_FALSE(State()->GetLevel("level_3"));

    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/ClearSaves"));
    harness.Frames(3);
    // Level 1 was won by the unlock above, so its absence now comes from the clearing.
    EXPECT_FALSE(State()->GetLevel("level_1")) << "a fresh game state";

    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/Close"));
    // The controller's task ends only with the Close tap; the extra second lets the view leave the
    // scene.
    ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
    harness.Advance(1.0);
    EXPECT_FALSE(harness.Find("CheatModuleView"));
}

TEST_F(DeveloperToolsTest, TheDeveloperPanelAsADeveloperSeesIt) {
    auto view = harness.Spawn<CheatModuleView>();
    ASSERT_TRUE(view);
    CheatModule::CheatState settings;
    settings.isCheatModeEnabled = true;
    settings.currentAchievement = AchievementType::mot;
    view->UpdateView(settings, State());
    // Both sub-panels are opened by tapping, so the picture shows them as well as the main
    // options.
    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/AdsPanelButton"));
    ASSERT_TRUE(harness.Tap("CheatModuleView/Panel/AchievementsPanelButton"));
    harness.Frames(2);
    ASSERT_TRUE(harness.SavePng(std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" /
                                "developer-panel.png"));
}

TEST_F(DeveloperToolsTest, TheTesterCountsFromZeroAndAGoToJumpsPastTheQuestionOnScreen) {
    auto panel = harness.Spawn<CheatModuleView>();
    ASSERT_TRUE(panel);
    auto tester = harness.Spawn<QuestionTester>();
    ASSERT_TRUE(tester);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "the panel steps aside for the questions";
    // Question n has a text and an answer of n letters, so the extremes are easy to foresee: 8 is
    // the longest and 1 the shortest in both. None is empty, so "shortest" and "shortest
    // non-empty" both pick 1, giving 8, 1, 1, 8, 1, 1.
    for (int id = 1; id <= 8; ++id)
        tester->questions.push_back(Q(id, std::string(id, 'q'), std::string(id, 'R')));
    std::vector<std::string> labels;
    std::vector<int> played;
    std::deque<TaskCompletionSource<void>> answers;
    // Stands in for playing a question: it records the id and the label, then returns a task that
    // stays pending until the test answers. The label is read inside the call, so the tester must
    // have set it before it starts the question. Cancelling the token ends the pending task, which
    // is how a go-to leaves the question on screen.
    tester->play = [&](Question question, ViewHandle<ITopView>, CancellationToken token) -> Task<void> {
        played.push_back(question.Id);
        labels.push_back(tester->total->GetText());
        TaskCompletionSource<void> answer;
        token.Register([answer]() mutable { answer.TrySetCanceled(); });
        answers.push_back(answer);
        return answer.Task();
    };
    // The player answers the question on screen.
    auto answer = [&] {
        // Copied out of the deque before it is completed, because completing it can let the run go
        // on and append the next answer. Copies share one task, so finishing the copy finishes the
        // question.
        TaskCompletionSource<void> current = answers.back();
        current.TrySetResult();
        harness.Frames(1);
    };
    auto run = tester->RunAsync();
    for (int i = 0; i < 6; ++i) answer();
    ASSERT_EQ(played.size(), 7u) << "six extremes, then the first of the list";
    EXPECT_EQ(std::vector<int>(played.begin(), played.begin() + 6), (std::vector<int>{8, 1, 1, 8, 1, 1}));
    EXPECT_EQ(labels.back(), "0/8");

    tester->gotoNum->SetText("pas un nombre");
    tester->OnClick();
    EXPECT_EQ(played.size(), 7u) << "text that is not a number changes nothing";
    // The number is an index from zero: 5 selects the sixth question, whose id is 6, and the label
    // reads "5/8".
    tester->gotoNum->SetText("5");
    tester->OnClick();
    harness.Frames(1);
    ASSERT_EQ(played.size(), 8u);
    EXPECT_EQ(played.back(), 6) << "the question on screen fails and the run goes on at index 5";
    EXPECT_EQ(labels.back(), "5/8");
    // Indices 5, 6 and 7 are left. The third answer moves the index to 8, the size of the list,
    // and the run ends.
    for (int i = 0; i < 3; ++i) answer();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(tester->index, 8);
    // The run being over does not bring the panel back; disposing the tester does.
    tester->Dispose();
    EXPECT_TRUE(panel->Owner().ActiveSelf()) << "and comes back with the tester gone";
}

}  // namespace
}  // namespace Vexo
