/*
 * Checks how a map chunk places its level and chest markers and how a status then changes them.
 * The fixture spawns one chunk with three levels and a layout; the levels or the chest must be
 * positioned first, and only then can their views be updated, since an update beforehand throws.
 * Each status is applied in turn to the same marker objects, so a test also shows that an update
 * undoes what the previous one switched on. Sprites are left null throughout, which keeps the
 * checks on badges, text and clicks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/UI/Animation/AnimationComponentTypes.h"
#include "game/UI/WorldMap2D/MapLevelViewsChunk.h"
#include "game/UI/WorldMap2D/WorldMapComponentTypes.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"

namespace Vexo {
namespace {

// Sets just the two fields these tests depend on: the id, which gives the marker its number and
// its click value, and the type, which selects the marker template.
std::shared_ptr<Level> LevelOf(std::string id, std::string type) {
    auto level = std::make_shared<Level>();
    level->Id = std::move(id);
    level->Type = std::move(type);
    return level;
}

// A world's chunk on the game's own marker templates, as the map spawns it.
class MarkersFixture : public testing::Test {
protected:
    // Component types and the sound service are registered before the spawn, so they are in place
    // when the chunk is built from its template. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        RegisterAnimationComponentTypes();
        RegisterWorldMapComponentTypes();
        sounds_ = std::make_shared<Testing::RecordingSoundSystem>();
        Services::Register<ISoundSystem>(sounds_);
        chunk_ = harness_.Spawn<MapLevelViewsChunk>();
        ASSERT_TRUE(chunk_);
        archetype_ = std::make_shared<WorldViewArchetypeData>();
        // One pixel position for each entry of levels_, in the same order; level_1 gets {512,
        // 380}, the centre of the map image.
        archetype_->levelPositions = {{512, 380}, {100, 700}, {900, 50}};
        archetype_->chestPosition = {880, 70};
        levels_ = {LevelOf("level_1", "Step1"), LevelOf("level_2", "Step2"), LevelOf("level_3", "Mission")};
    }

    // Positioning is asynchronous, so the harness clock is run until the task ends, with a limit
    // of 30. Being done is not enough, because a task that failed is done too; hence the second
    // check. Tests call this before the first UpdateLevelViews that is meant to succeed.
    void Position() {
        auto position = chunk_->PositionLevels(levels_, archetype_, std::make_shared<MapViewPixelConfig>());
        ASSERT_TRUE(harness_.Time().RunUntilDone(position, 30));
        ASSERT_TRUE(position.IsCompletedSuccessfully());
    }

    // Members are destroyed in reverse order, so chunk_ lets go of its object before the harness
    // that spawned it goes away.
    Testing::SceneHarness harness_;
    std::shared_ptr<Testing::RecordingSoundSystem> sounds_;
    Engine::Ref<MapLevelViewsChunk> chunk_;
    std::shared_ptr<WorldViewArchetypeData> archetype_;
    std::vector<std::shared_ptr<Level>> levels_;
};

TEST_F(MarkersFixture, EachLevelKindTakesItsTemplateAndStandsAtItsMapPixel) {
    Position();
    const auto& views = chunk_->LevelViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_NE(dynamic_cast<MapLevelViewStep1*>(views[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<MapLevelViewStep2*>(views[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<MapLevelViewStep2*>(views[2].Get()), nullptr) << "missions use the step-2 marker";
    // The centre pixel gives x = (512 - 512) / 100 = 0, and y = (380 - 380) / 100 plus the marker
    // offset 16 / 100, which makes 0.16.
    const auto at = views[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    EXPECT_NEAR(at.y, 0.16f, 1e-5f);
}

TEST_F(MarkersFixture, BadgesAndClicksFollowTheStatus) {
    // The update has to accept a null sprite, as this resolver has no art for any level.
    const MapLevelViewsChunk::LevelSpriteOf noSprite = [](const std::string&, const std::string&,
                                                          GameLevelStatus) {
        return std::shared_ptr<Engine::Sprite>();
    };
    EXPECT_THROW(chunk_->UpdateLevelViews(
                     levels_, [](const std::string&) { return GameLevelStatus::Complete; }, noSprite),
                 std::logic_error)
        << "nothing positioned yet";
    Position();
    struct Case {
        GameLevelStatus status;
        bool vexoed, partial, full, clickable;
    };
    const Case cases[] = {
        {GameLevelStatus::Locked, false, false, false, false},
        {GameLevelStatus::NotStarted, false, false, false, true},
        {GameLevelStatus::HalfComplete, false, true, false, true},
        {GameLevelStatus::Complete, false, false, true, true},
        {GameLevelStatus::Vexoed, true, false, true, true},
    };
    // The order of the cases matters: HalfComplete turns the partial bar on and Complete, next,
    // expects it off again, which a freshly spawned marker would not prove.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        chunk_->UpdateLevelViews(
            levels_, [&](const std::string&) { return c.status; }, noSprite);
        auto* step1 = chunk_->LevelViews()[0].Get();
        EXPECT_EQ(step1->objVexoed->ActiveSelf(), c.vexoed);
        EXPECT_EQ(step1->objBarPartial->ActiveSelf(), c.partial);
        EXPECT_EQ(step1->objBarFull->ActiveSelf(), c.full);
        // The number comes from the id "level_1" and stays the same whatever the status is.
        EXPECT_EQ(step1->textNumber->GetText(), "1");
        // level_3 uses the same view class as a Step2 level, so the class cannot tell a mission
        // apart; its badges have to stay off in all five cases, Vexoed included.
        auto* mission = chunk_->LevelViews()[2].Get();
        EXPECT_FALSE(mission->objVexoed->ActiveSelf() || mission->objBarPartial->ActiveSelf() ||
                     mission->objBarFull->ActiveSelf())
            << "a mission shows no badge";
        std::string clicked;
        // The callback writes to a local of this iteration while the marker lives on into the next
        // one, so it must be unsubscribed before the iteration ends.
        const auto subscription = step1->OnClick().Subscribe([&](std::string id) { clicked = id; });
        step1->ReceiveClickEvent();
        step1->OnClick().Unsubscribe(subscription);
        EXPECT_EQ(clicked, c.clickable ? "level_1" : "");
    }
}

TEST_F(MarkersFixture, AnEmptyChestIsNotClickable) {
    World world;
    world.Id = "A1";
    const MapLevelViewsChunk::ChestSpriteOf noSprite = [](GameChestStatus) {
        return std::shared_ptr<Engine::Sprite>();
    };
    // The chest has its own positioning step, so its update throws until PositionChest has run,
    // whether or not levels were placed.
    EXPECT_THROW(chunk_->UpdateChestView(
                     world, [](const std::string&) { return GameChestStatus::Locked; }, noSprite),
                 std::logic_error);
    auto position = chunk_->PositionChest(archetype_, std::make_shared<MapViewPixelConfig>());
    ASSERT_TRUE(harness_.Time().RunUntilDone(position, 30));
    ASSERT_TRUE(position.IsCompletedSuccessfully());
    // Empty comes last, after two clickable states, so the update must actively switch clicking
    // off on a chest that had it on.
    for (const auto& entry :
         {std::pair{GameChestStatus::Locked, true}, std::pair{GameChestStatus::Unlocked, true},
          std::pair{GameChestStatus::Empty, false}}) {
        // Plain locals are used because a C++17 lambda may not capture structured bindings.
        const GameChestStatus status = entry.first;
        const bool clickable = entry.second;
        chunk_->UpdateChestView(
            world, [&](const std::string&) { return status; }, noSprite);
        ASSERT_NE(chunk_->ChestView(), nullptr);
        EXPECT_EQ(chunk_->ChestView()->Id(), "A1");
        EXPECT_EQ(chunk_->ChestView()->IsClickable(), clickable) << static_cast<int>(status);
    }
}

}  // namespace
}  // namespace Vexo
