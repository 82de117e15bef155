/*
 * Drives achievements and the settings overlay through the shared gameplay events and checks the
 * state they leave behind. The achievement test fills the player's catalogue, raises progress
 * events and reads the counts back from the game state. The settings test changes visibility by
 * event and by scope, then cancels the screen's token. Both tests construct a ScriptedPlayer
 * before they take anything from SharedData.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Models/Achievement.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/UI/Modules/AchievementsModule.h"
#include "game/UI/Modules/SettingsModule.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

std::shared_ptr<Achievement> MakeAchievement(std::string id, std::string type, int quantity) {
    auto achievement = std::make_shared<Achievement>();
    achievement->Id = std::move(id);
    achievement->Type = std::move(type);
    achievement->Quantity = quantity;
    return achievement;
}

TEST(AchievementsModuleTest, ABonusUseAdvancesEveryAchievementOfItsTypeNotYetAchieved) {
    ScriptedPlayer player;
    // Two goals of one type and one of another: after two bomb events the goal of 1 stays at 1,
    // the goal of 5 stands at 2 and the letter goal is still 0.
    player.Catalogue().Achievements = {MakeAchievement("bomb_1", "bonusBomb", 1),
                                       MakeAchievement("bomb_5", "bonusBomb", 5),
                                       MakeAchievement("letter_1", "bonusLetter", 1)};
    SharedData::Get<GameplayEvents>()->OnAchievementProgress.Raise(AchievementType::bonusBomb);
    player.Frames(2);
    SharedData::Get<GameplayEvents>()->OnAchievementProgress.Raise(AchievementType::bonusBomb);
    player.Frames(2);
    EXPECT_EQ(player.State().GetAchievementProgress("bomb_1"), 1) << "achieved at its first use";
    EXPECT_EQ(player.State().GetAchievementProgress("bomb_5"), 2);
    EXPECT_EQ(player.State().GetAchievementProgress("letter_1"), 0);
}

TEST(SettingsModuleTest, TheLevelHidesAndShowsTheOverlayAndAConfirmedHomeCancelsItsToken) {
    ScriptedPlayer player;
    auto settings = SharedData::Get<SettingsModule>();
    SharedData::Get<GameplayEvents>()->OnSettingsVisibilityRequested.Raise(false);
    EXPECT_FALSE(settings->IsVisible());
    SharedData::Get<GameplayEvents>()->OnSettingsVisibilityRequested.Raise(true);
    EXPECT_TRUE(settings->IsVisible());

    auto hidden = SettingsModule::HideScoped();
    EXPECT_FALSE(settings->IsVisible());
    hidden.Dispose();
    EXPECT_TRUE(settings->IsVisible());

    // Taken before CancelScreen, because the module hands out a different token afterwards; asking
    // again would not show the cancellation.
    const auto popupToken = settings->GetCancellationToken();
    settings->CancelScreen();
    EXPECT_TRUE(popupToken.IsCancellationRequested());
    EXPECT_FALSE(settings->GetCancellationToken().IsCancellationRequested())
        << "a fresh token for the next screen";
}

}  // namespace
}  // namespace Vexo
