/*
 * Checks two pure calculations behind the map: turning map pixels into scene positions, and
 * choosing the layout and art for a world. No scene is needed; ArtFixture builds a catalogue of
 * entries, a universe of worlds and the downloaded art, and GetWorldInfo combines the three. A
 * world with downloaded art gets its layout by its position in the universe, while one without is
 * looked up in the catalogue by id. The names planted in the fixture show which source each result
 * came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Models/World.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"
#include "game/UI/WorldMap2D/Scriptables/WorldsViewConfig.h"

namespace Vexo {
namespace {

using Engine::Vector3;

// x and y come from float divisions and need a tolerance, while z must be left at exactly zero.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_EQ(actual.z, 0.0f);
}

// Pixel y grows downwards and scene y upwards, with the middle of world 0 as origin: x = (px -
// 512) / 100 and y = world * 7.6 + (380 - py) / 100, where markers add 0.16. The lower-left marker
// of world 2 is thus at x = -5.12 and y = 15.2 - 3.8 + 0.16 = 11.56.
TEST(MapViewPixelConfigTest, ConvertsMapPixelsToSceneUnitsForEveryKindOfPiece) {
    const MapViewPixelConfig map;  // H 760, B 16, W 1024, ppu 100
    struct Case {
        const char* what;
        Vector3 actual;
        Vector3 expected;
    };
    // Decorations and backgrounds carry no offset, so background 3 is at 3 * 7.6 = 22.8. Roads and
    // hand placements are raised by B like markers: road 2 is at 15.2 + 0.16 = 15.36. A border
    // sits at half the map height plus half of B, (380 + 8) / 100 = 3.88, and border 2 is 15.2
    // higher at 19.08.
    const Case cases[] = {
        {"marker at the centre of world 0", map.MarkerPosition(0, {512, 380}), {0.0f, 0.16f, 0.0f}},
        {"decoration at the centre of world 0", map.DecorPosition(0, {512, 380}), {0.0f, 0.0f, 0.0f}},
        {"marker at the lower-left of world 2", map.MarkerPosition(2, {0, 760}), {-5.12f, 11.56f, 0.0f}},
        {"decoration at the top-right of world 1", map.DecorPosition(1, {1024, 0}), {5.12f, 11.4f, 0.0f}},
        {"background 3", map.BackgroundPosition(3), {0.0f, 22.8f, 0.0f}},
        {"border 0, above world 0", map.BorderPosition(0), {0.0f, 3.88f, 0.0f}},
        {"border 2", map.BorderPosition(2), {0.0f, 19.08f, 0.0f}},
        {"road 0", map.RoadPosition(0), {0.0f, 0.16f, 0.0f}},
        {"road 2", map.RoadPosition(2), {0.0f, 15.36f, 0.0f}},
        {"hand placement in fragment 1", map.TranslatorPosition(1, {512.0f, 380.0f}), {0.0f, 7.76f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.actual, c.expected);
    }
}

// A catalogue of art entries named e0, e1, ... and a universe of downloaded worlds W0, W1, ...
struct ArtFixture {
    WorldsViewConfig config;
    std::vector<std::shared_ptr<World>> worlds;
    // Keyed by world id; an entry here is what makes a world count as downloaded.
    UiSpritesSharedData downloaded;

    ArtFixture(int entries, int worldCount) {
        for (int i = 0; i < entries; ++i) {
            WorldsViewConfig::WorldInfo info;
            // Entry ids start with "e" and world ids with "W", so a downloaded world can never
            // match a catalogue entry by its id.
            info.id = "e" + std::to_string(i);
            info.archetypeData = std::make_shared<WorldViewArchetypeData>();
            // The entry's index is stored as its chest position, a tag that EntryOf reads back to
            // learn which layout was picked.
            info.archetypeData->chestPosition = {i, i};
            info.archetypeSprites = std::make_shared<WorldViewArchetypeSprites>();
            info.sprites = std::make_shared<WorldViewSprites>();
            info.sprites->spriteBackgroundKey = "bg" + std::to_string(i);
            info.NextWorldSprites = std::make_shared<WorldViewSprites>();
            // Differs from every "bg" key, so a test can tell an entry's own next-world sprites
            // from those of the following entry.
            info.NextWorldSprites->spriteBackgroundKey = "own-next" + std::to_string(i);
            config.worldInfos.push_back(info);
        }
        for (int i = 0; i < worldCount; ++i) {
            auto world = std::make_shared<World>();
            // Two digits keep the map's order the universe's order.
            world->Id = (i < 10 ? "W0" : "W") + std::to_string(i);
            worlds.push_back(world);
            UiData art;
            art.worldId = world->Id;
            art.background = world->Id + "_background";
            art.main_deco_scale = 1.5f;
            downloaded.Values[world->Id] = art;
        }
    }

    // Which entry's layout the world at `position` took.
    int EntryOf(int position) const {
        // Position must be a valid index into worlds, as operator[] does not check it. A result of
        // -1 means that no layout was given, which no entry index can equal.
        const auto info =
            config.GetWorldInfo(*worlds[static_cast<std::size_t>(position)], worlds, downloaded);
        return info.archetypeData ? info.archetypeData->chestPosition.x : -1;
    }
};

// Position 0 takes entry 0. After that the entry is the position modulo the entry count, with
// remainder 0 standing for entry 4: position 5 gives 5 % 5 = 0 and so entry 4, position 6 gives
// entry 1, and position 10 gives entry 4 again. Entry 0 is therefore used just once.
TEST(WorldsViewConfigTest, DownloadedWorldsCycleThroughTheArchetypesByPosition) {
    const ArtFixture art(5, 11);
    const std::vector<int> expected = {0, 1, 2, 3, 4, 4, 1, 2, 3, 4, 4};
    for (int position = 0; position < 11; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(art.EntryOf(position), expected[static_cast<std::size_t>(position)]);
    }
}

TEST(WorldsViewConfigTest, AShortListWrapsWithinItInsteadOfRunningPastIt) {
    struct Case {
        int entries;
        std::vector<int> expected;
    };
    // With three entries, position 4 has remainder 1 and takes entry 1, while position 3 has
    // remainder 0 and asks for entry 4, which becomes 4 % 3 = 1. With two entries, 4 % 2 = 0 leads
    // back to entry 0.
    const Case cases[] = {
        {3, {0, 1, 2, 1, 1, 2, 1}},  // remainder 0 asks for entry 4, which wraps to 1
        {2, {0, 1, 0, 1, 0, 1, 0}},
        {1, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const ArtFixture art(c.entries, 7);
        for (int position = 0; position < 7; ++position) {
            SCOPED_TRACE(testing::Message() << c.entries << " entries, position " << position);
            EXPECT_EQ(art.EntryOf(position), c.expected[static_cast<std::size_t>(position)]);
        }
    }
}

TEST(WorldsViewConfigTest, ADownloadedWorldTakesItsOwnArtAndTheNextWorldsForItsBorder) {
    const ArtFixture art(5, 3);
    const auto info = art.config.GetWorldInfo(*art.worlds[1], art.worlds, art.downloaded);
    // The id is the world's, not that of the entry that lent the layout.
    EXPECT_EQ(info.id, "W01");
    ASSERT_TRUE(info.sprites && info.data && info.NextWorldSprites);
    EXPECT_EQ(info.sprites->SpriteBackgroundKey(), "W01_background");
    EXPECT_FLOAT_EQ(info.data->ScaleDecorMain(), 1.5f);
    EXPECT_EQ(info.NextWorldSprites->SpriteBackgroundKey(), "W02_background");
    const auto last = art.config.GetWorldInfo(*art.worlds[2], art.worlds, art.downloaded);
    // The last world has no successor and gets null; the "own-next" sprites of its catalogue entry
    // are not used as a substitute.
    EXPECT_EQ(last.NextWorldSprites, nullptr);
}

TEST(WorldsViewConfigTest, AShippedWorldTakesItsEntryWithTheFollowingEntrysSprites) {
    // The universe is left empty, since a shipped world is found by its id and needs no position.
    ArtFixture art(3, 0);
    World world;
    world.Id = "e1";
    const auto middle = art.config.GetWorldInfo(world, art.worlds, art.downloaded);
    ASSERT_TRUE(middle.NextWorldSprites);
    // The following entry's sprites win over the "own-next1" that e1 itself holds.
    EXPECT_EQ(middle.NextWorldSprites->SpriteBackgroundKey(), "bg2");
    // The last entry keeps the next-world sprites it was given.
    world.Id = "e2";
    const auto last = art.config.GetWorldInfo(world, art.worlds, art.downloaded);
    ASSERT_TRUE(last.NextWorldSprites);
    EXPECT_EQ(last.NextWorldSprites->SpriteBackgroundKey(), "own-next2");
}

TEST(WorldsViewConfigTest, AWorldWithoutArtOrOutsideTheUniverseIsReported) {
    ArtFixture art(5, 2);
    World unknown;
    unknown.Id = "Z9";
    // A world known to neither source yields an empty result instead of an exception, so callers
    // have to test the fields before using them.
    const auto none = art.config.GetWorldInfo(unknown, art.worlds, art.downloaded);
    EXPECT_TRUE(none.id.empty());
    EXPECT_FALSE(none.archetypeData || none.archetypeSprites || none.data || none.sprites ||
                 none.NextWorldSprites);

    // Downloaded art for a world the universe does not hold: no position, no archetype.
    auto stray = std::make_shared<World>();
    // The universe does hold a world with this id, but as another object; the position is found by
    // the record itself, not by an equal id.
    stray->Id = "W01";
    EXPECT_THROW(art.config.GetWorldInfo(*stray, art.worlds, art.downloaded), std::out_of_range);

    // With no entries there is nothing to take a remainder by, so a world that is in the universe
    // and has art is still reported.
    art.config.worldInfos.clear();
    EXPECT_THROW(art.config.GetWorldInfo(*art.worlds[1], art.worlds, art.downloaded), std::out_of_range);
}

}  // namespace
}  // namespace Vexo
