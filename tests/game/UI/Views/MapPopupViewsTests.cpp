#include <gtest/gtest.h>

#include <filesystem>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Chest.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Views/ChestCollectView.h"
#include "game/UI/Views/ChestExplainView.h"
#include "game/UI/Views/ChestLockedView.h"
#include "game/UI/Views/StartLevelView.h"
#include "support/FrenchScreen.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "map-popups" / name;
}

// The map's popups over the game's own templates, French texts and art.
class MapPopupViewTest : public ::testing::Test, protected Testing::FrenchScreen {
protected:
    MapPopupViewTest() { services.RegisterStateProvider(); }
};

TEST_F(MapPopupViewTest, TheLevelStartPopupShowsTheLevelItsStarsAndTheStocks) {
    auto level = std::make_shared<Level>();
    level->Id = "level_7";
    level->Type = "Step1";
    SharedData::Get<LevelSharedData>()->CurrentLevel = level;
    GameState state;
    auto played = Testing::MakeLevel("level_7", 80);
    played->BestScore = 1250;
    state.CompletedLevels.push_back(played);
    state.Bombs = 0;
    state.Letters = 3;
    state.Definitions = 12;

    auto view = harness.Spawn<StartLevelView>();
    ASSERT_TRUE(view);
    view->UpdateView(state, {});
    CancellationSource waits;
    auto bomb = view->OnBombAsync(state.Bombs, waits.Token());
    auto letter = view->OnLetterAsync(state.Letters, waits.Token());
    auto definition = view->OnDefinitionAsync(state.Definitions, waits.Token());
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("start-level.png")));

    EXPECT_EQ(view->levelNum->GetText(), "Niveau 7");
    EXPECT_NE(view->textBestScore->GetText().find("1250"), std::string::npos);
    EXPECT_EQ(view->textBombs->GetText(), "+") << "an empty stock offers the shop";
    EXPECT_EQ(view->textLetters->GetText(), "3");
    EXPECT_EQ(view->textDefinitions->GetText(), "12");
    int lit = 0;
    for (const auto& star : view->stars) lit += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, played->Stars());
    EXPECT_TRUE(harness.Tap("StartLevelView/Window/Letters"));
    harness.Frames(2);
    EXPECT_TRUE(letter.IsCompletedSuccessfully());
    EXPECT_FALSE(bomb.IsCompleted());
    waits.Cancel();
    harness.Frames(1);
    EXPECT_TRUE(definition.IsCanceled());
}

TEST_F(MapPopupViewTest, AnOpenedChestShowsOnlyTheRewardsItGives) {
    auto view = harness.Spawn<ChestCollectView>();
    ASSERT_TRUE(view);
    Chest chest;
    chest.LettersReward = 2;
    chest.BombsReward = 1;
    view->SetChestBonuses(chest);
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("chest-collect.png")));
    EXPECT_FALSE(view->questionsBonus.sceneObject->ActiveSelf());
    EXPECT_FALSE(view->definitionsBonus.sceneObject->ActiveSelf());
    EXPECT_TRUE(view->lettersBonus.sceneObject->ActiveSelf());
    EXPECT_TRUE(view->bombsBonus.sceneObject->ActiveSelf());
    EXPECT_EQ(view->lettersBonus.textAmount->GetText(), "2");
    EXPECT_EQ(view->bombsBonus.textAmount->GetText(), "1");
    auto back = view->BackAsync({});
    EXPECT_TRUE(harness.Tap("ChestCollectView/Window/Back"));
    harness.Frames(2);
    EXPECT_TRUE(back.IsCompletedSuccessfully());
}

TEST_F(MapPopupViewTest, TheChestExplanationAndTheLockedChestWaitForTheirBackButton) {
    auto explain = harness.Spawn<ChestExplainView>();
    ASSERT_TRUE(explain);
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("chest-explain.png")));
    auto back = explain->BackAsync({});
    EXPECT_TRUE(harness.Tap("ChestExplainView/Window/Back"));
    harness.Frames(2);
    EXPECT_TRUE(back.IsCompletedSuccessfully());
    explain->Dispose();
    harness.Frames(20);

    auto locked = harness.Spawn<ChestLockedView>();
    ASSERT_TRUE(locked);
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("chest-locked.png")));
    auto closed = locked->BackAsync({});
    EXPECT_TRUE(harness.Tap("ChestLockedView/Window/Back"));
    harness.Frames(2);
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Vexo
