/*
 * Checks the small static and lookup rules of the map that need no scene: the countdown text, the
 * number on a marker and the sprite chosen for a type and status. The sprite test fills each slot
 * with its own object and compares identities, so a mix-up between two slots shows.
 */
#include <gtest/gtest.h>

#include "game/UI/WorldMap2D/MapLevelView.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewSprites.h"
#include "game/UI/WorldMap2D/WorldMapView.h"

namespace Vexo {
namespace {

// Fractions of a second are cut off, not rounded: 59.9 shows 00:59, and 725.5 is 12 minutes with
// 5.5 seconds left, shown as 12:05. The cases stay below one hour.
TEST(WorldMapViewTest, TheCountdownShowsMinutesAndSecondsInTwoDigitsEach) {
    const std::pair<float, const char*> cases[] = {
        {59.9f, "00:59"}, {600.0f, "10:00"}, {5.0f, "00:05"},
        {61.0f, "01:01"}, {725.5f, "12:05"}, {3599.0f, "59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(WorldMapView::CountdownText(seconds), text) << seconds;
}

TEST(WorldMapViewTest, AMarkerShowsTheLevelIdAfterItsFirstUnderscore) {
    EXPECT_EQ(MapLevelView::NumberText("level_12"), "12");
    // Only the first underscore splits the id, so later ones stay in the text.
    EXPECT_EQ(MapLevelView::NumberText("level_1_b"), "1_b");
    EXPECT_EQ(MapLevelView::NumberText("bonus"), "bonus") << "no underscore: the whole id";
}

TEST(WorldMapViewTest, MarkerSpritesFollowTheLevelTypeAndStatus) {
    MapViewSprites sprites;
    // Every call makes a new sprite. Shared or null sprites would compare equal and hide a wrong
    // choice; the texture can be null because nothing is drawn.
    const auto sprite = [] {
        return std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{}, Engine::Vector2{}, 100.0f,
                                                Engine::Sprite::Border{0, 0, 0, 0});
    };
    for (auto* set : {&sprites.step1, &sprites.step2, &sprites.missions}) {
        set->locked = sprite();
        set->unlockedVexoed = sprite();
        set->unlocked = sprite();
    }
    sprites.chest = {sprite(), sprite(), sprite()};
    // Addresses are compared, so ForLevelType must return a reference to the member and not a
    // copy.
    EXPECT_EQ(&sprites.ForLevelType("Step1"), &sprites.step1);
    EXPECT_EQ(&sprites.ForLevelType("Step2"), &sprites.step2);
    EXPECT_EQ(&sprites.ForLevelType("Mission"), &sprites.missions);
    EXPECT_EQ(&sprites.ForLevelType("Bonus"), &sprites.missions) << "any other type";
    const auto& set = sprites.step1;
    EXPECT_EQ(set.ForStatus(GameLevelStatus::Locked), set.locked);
    EXPECT_EQ(set.ForStatus(GameLevelStatus::Vexoed), set.unlockedVexoed);
    // Progress makes no difference to the sprite once a level is open; these four statuses share
    // one image.
    for (auto status : {GameLevelStatus::NotStarted, GameLevelStatus::Incomplete,
                        GameLevelStatus::HalfComplete, GameLevelStatus::Complete})
        EXPECT_EQ(set.ForStatus(status), set.unlocked);
    EXPECT_EQ(sprites.chest.ForStatus(GameChestStatus::Locked), sprites.chest.locked);
    EXPECT_EQ(sprites.chest.ForStatus(GameChestStatus::Unlocked), sprites.chest.unlocked);
    EXPECT_EQ(sprites.chest.ForStatus(GameChestStatus::Empty), sprites.chest.empty);
}

}  // namespace
}  // namespace Vexo
