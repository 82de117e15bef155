/*
 * Covers the catalogue: worlds with their levels, the merge of built-in and remote worlds, and the
 * universes cut from the merged list. A remote world replaces the built-in one of the same id, or
 * is added at the end, and lookups then work on the merged list. The merged list and the universes
 * are cached, so a test that changes the remote worlds after a read calls ClearCache before
 * reading again. Many checks compare pointers, because two worlds may share an id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/Models/AppConfig.h"
#include "game/Models/CurrencyUtils.h"

namespace Vexo {
namespace {

// Builds a new world object at each call, so two worlds with the same id can still be told apart
// by pointer. Levels carry nothing but their id.
std::shared_ptr<World> MakeWorld(std::string id, std::vector<std::string> levelIds = {}) {
    auto world = std::make_shared<World>();
    world->Id = std::move(id);
    for (auto& levelId : levelIds) {
        auto level = std::make_shared<Level>();
        level->Id = std::move(levelId);
        world->Levels.push_back(level);
    }
    return world;
}

// Reduces a list to its ids in order, which is enough where the identity of the objects does not
// matter.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<World>>& worlds) {
    std::vector<std::string> ids;
    for (const auto& w : worlds) ids.push_back(w->Id);
    return ids;
}

TEST(AppConfigTest, WithoutRemoteWorldsTheMergedListIsWorldsItself) {
    AppConfig config;
    config.Worlds = {MakeWorld("A1"), MakeWorld("B1")};
    // Comparing addresses shows that no copy is made when there is nothing to merge.
    EXPECT_EQ(&config.GetAllWorlds(), &config.Worlds);
}

TEST(AppConfigTest, MergedWorldsTable) {
    struct Case {
        const char* name;
        std::vector<std::string> builtIn;
        std::vector<std::string> remote;  // "B1#2" marks a second object with Id B1
        std::vector<std::string> expected;
    };
    // Built-in A1, B1 with remote B1 and B1#2: the first remote takes index 1, the second has the
    // same id and takes index 1 again. The list keeps two entries, and the last remote object is
    // the one that stays.
    const std::vector<Case> cases = {
        {"replaces in place", {"A1", "B1", "C1"}, {"B1"}, {"A1", "B1", "C1"}},
        {"appends a new id", {"A1", "B1"}, {"D1"}, {"A1", "B1", "D1"}},
        {"later remote wins at the first place", {"A1", "B1"}, {"B1", "B1#2"}, {"A1", "B1#2"}},
        {"two new ids keep their order", {"A1"}, {"C2", "B2"}, {"A1", "C2", "B2"}},
        {"new then same id replaces the appended one", {"A1"}, {"E1", "E1#2"}, {"A1", "E1#2"}},
    };
    for (const auto& c : cases) {
        AppConfig config;
        for (const auto& id : c.builtIn) config.Worlds.push_back(MakeWorld(id));
        std::vector<std::shared_ptr<World>> remoteObjects;
        std::vector<std::string> tags;
        for (const auto& tag : c.remote) {
            // Cuts the mark off the tag, so "B1#2" gives the id B1. Without a "#", find returns
            // npos and substr keeps the whole tag.
            auto world = MakeWorld(tag.substr(0, tag.find('#')));
            config.RemoteWorlds.push_back(world);
            remoteObjects.push_back(world);
            tags.push_back(tag);
        }
        const auto& merged = config.GetAllWorlds();
        ASSERT_EQ(merged.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            const std::string& want = c.expected[i];
            // Expected entries name either a built-in world (by id) or a remote object (by tag).
            auto remoteAt = std::find(tags.begin(), tags.end(), want);
            // Tags are looked up first, because a remote object has to be matched by pointer: its
            // id would be the same for B1, B1#2 and the built-in B1.
            if (remoteAt != tags.end()) {
                EXPECT_EQ(merged[i], remoteObjects[remoteAt - tags.begin()]) << c.name << " at " << i;
            } else {
                EXPECT_EQ(merged[i]->Id, want) << c.name << " at " << i;
            }
        }
        // Built-in worlds are never changed by the merge.
        EXPECT_EQ(Ids(config.Worlds), c.builtIn) << c.name;
    }
}

TEST(AppConfigTest, ReplacedRemoteWorldsShowAfterClearCache) {
    AppConfig config;
    config.Worlds = {MakeWorld("A1")};
    config.RemoteWorlds = {MakeWorld("B1")};
    // These reads fill the caches for the merged list and for the universe, so the second half of
    // the test starts from stale data.
    EXPECT_EQ(Ids(config.GetAllWorlds()), (std::vector<std::string>{"A1", "B1"}));
    EXPECT_EQ(config.UniverseAH(0)->Worlds().size(), 2u);

    config.RemoteWorlds = {MakeWorld("B1"), MakeWorld("C1")};
    // Drops the merged list and the universes built from it together; a universe kept from before
    // would still hold two worlds.
    config.ClearCache();
    EXPECT_EQ(Ids(config.GetAllWorlds()), (std::vector<std::string>{"A1", "B1", "C1"}));
    EXPECT_EQ(config.UniverseAH(0)->Worlds().size(), 3u);
}

TEST(WorldTest, LetterAndUniverseIndexTable) {
    struct Case {
        std::string id;
        char16_t letter;
        int universeIndex;
    };
    // The index is the number after the first character, minus one: B12 gives 11 and E0 gives -1.
    // Text that is no number gives 0, the same as the number 1. For the lowest 32-bit number,
    // taking one off would overflow, and the result is held at that lowest value. The letter is
    // one UTF-16 unit, so É counts as a single letter although it takes two bytes in the id.
    const std::vector<Case> cases = {
        {"A1", u'A', 0},
        {"B12", u'B', 11},
        {"C", u'C', 0},
        {"", u'\0', 0},
        {"Dx", u'D', 0},
        {"E0", u'E', -1},
        {"F-3", u'F', -4},
        {"G 2 ", u'G', 1},
        {"É3", u'É', 2},
        {"H2a", u'H', 0},
        {"I-2147483648", u'I', -2147483647 - 1},
    };
    for (const auto& c : cases) {
        World world;
        world.Id = c.id;
        EXPECT_EQ(world.Letter(), c.letter) << c.id;
        EXPECT_EQ(world.UniverseIndex(), c.universeIndex) << c.id;
    }
}

TEST(WorldTest, SetUniverseIndexRewritesTheNumber) {
    World world;
    world.Id = "K7";
    // The index counts from zero and the id from one, so index 2 is written as 3; the letter
    // stays.
    world.SetUniverseIndex(2);
    EXPECT_EQ(world.Id, "K3");
    EXPECT_EQ(world.UniverseIndex(), 2);
}

TEST(AppConfigTest, UniversesTable) {
    struct Case {
        const char* name;
        std::vector<std::string> worlds;
        std::vector<std::string> expected;  // "index:start-end:ids"
    };
    // Each index is split by letter into the parts A-H, I-O and P-Z, and parts without worlds are
    // left out of the list. Index groups come in the order in which their first world appears: B2
    // opens index 1, and C2 joins it there even though A1 stands between them.
    const std::vector<Case> cases = {
        {"one universe, three parts",
         {"A1", "H1", "I1", "O1", "P1", "Z1"},
         {"0:A-H:A1,H1", "0:I-O:I1,O1", "0:P-Z:P1,Z1"}},
        {"only I to O gives part 1 alone", {"J2", "K2"}, {"1:I-O:J2,K2"}},
        {"indices in order of first appearance", {"B2", "A1", "C2"}, {"1:A-H:B2,C2", "0:A-H:A1"}},
        {"letters outside A-Z belong to no part", {"a1", "É1", "41", "B1"}, {"0:A-H:B1"}},
        {"bad numbers go to index 0, zero to -1", {"Q", "Rx", "S0"}, {"0:P-Z:Q,Rx", "-1:P-Z:S0"}},
    };
    for (const auto& c : cases) {
        AppConfig config;
        for (const auto& id : c.worlds) config.Worlds.push_back(MakeWorld(id));
        std::vector<std::string> actual;
        for (const auto& u : config.GetUniverses()) {
            std::string ids;
            for (const auto& w : u->Worlds()) ids += (ids.empty() ? "" : ",") + w->Id;
            // The bounds are plain ASCII letters, so narrowing them from 16 bits to char loses
            // nothing.
            actual.push_back(std::to_string(u->Index()) + ":" +
                             std::string(1, static_cast<char>(u->Start())) + "-" +
                             std::string(1, static_cast<char>(u->End())) + ":" + ids);
        }
        EXPECT_EQ(actual, c.expected) << c.name;
    }
}

TEST(AppConfigTest, UniversesAreBuiltOncePerKeyAndLogged) {
    Engine::LogCapture log;
    AppConfig config;
    config.Worlds = {MakeWorld("A1", {"level_1", "level_2"}), MakeWorld("B1", {"level_3"})};

    // Part 0 is the range A to H, so this and UniverseAH ask for the same cached object; part 2
    // below is P to Z.
    auto first = config.GetUniverse(0, 0);
    auto again = config.UniverseAH(0);
    EXPECT_EQ(first, again);
    // The constructor logs itself, so a count of one proves that the second request built nothing.
    EXPECT_EQ(log.Count("[Universe] ctor(index=0, start=A, end=H, worlds=[A1,B1)]"), 1u);
    EXPECT_TRUE(log.Contains("[Universe] ctor => levels=[level_1,level_2,level_3]"));

    // An empty part is cached too.
    auto empty = config.GetUniverse(0, 2);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Worlds().empty());
    EXPECT_EQ(config.UniversePZ(0), empty);

    // A part number outside 0 to 2 gives null, unlike a valid part without worlds, which gives an
    // empty universe.
    EXPECT_EQ(config.GetUniverse(0, 3), nullptr);
    EXPECT_EQ(config.GetUniverse(0, -1), nullptr);

    config.ClearCache();
    // The old universe is still held here, so its address cannot be reused and the pointers must
    // differ. It also stays usable after the cache has let go of it.
    EXPECT_NE(config.UniverseAH(0), first);
    EXPECT_EQ(first->ToString(), "[Universe]: [0 A-H] Worlds: A1 B1");
}

TEST(UniverseTest, FirstLevelOfAnIdWins) {
    auto a = MakeWorld("A1", {"level_1", "level_2"});
    auto b = MakeWorld("B1", {"level_2", "level_3"});
    Universe universe(0, u'A', u'H', {a, b});
    // The two worlds list four levels, but level_2 is in both and counts once. The lookup below
    // returns the one from the first world.
    EXPECT_EQ(universe.Levels().size(), 3u);
    EXPECT_EQ(universe.GetLevel("level_2"), a->Levels[1]);
    EXPECT_EQ(universe.GetLevel("level_3"), b->Levels[1]);
    EXPECT_EQ(universe.GetLevel("level_9"), nullptr);
    EXPECT_EQ(universe.GetWorld("B1"), b);
    EXPECT_EQ(universe.GetWorld("C1"), nullptr);
}

TEST(AppConfigTest, LookupsSearchTheMergedList) {
    AppConfig config;
    auto a = MakeWorld("A1", {"level_1", "level_2"});
    auto b = MakeWorld("B1", {"level_3"});
    auto remoteB = MakeWorld("B1", {"level_30"});
    auto c = MakeWorld("C1", {"level_4"});
    config.Worlds = {a, b};
    // The remote B1 replaces the built-in one along with its levels, so level_3 is gone from the
    // lookups and level_30 is there instead.
    config.RemoteWorlds = {remoteB, c};

    EXPECT_EQ(config.GetWorld("B1"), remoteB);
    EXPECT_EQ(config.GetWorld("Z9"), nullptr);
    EXPECT_EQ(config.GetWorldWithLevel("level_4"), c);
    EXPECT_EQ(config.GetWorldWithLevel("level_3"), nullptr);  // replaced with its world
    EXPECT_EQ(config.GetLevel("level_2"), a->Levels[1]);
    EXPECT_EQ(config.GetLevel("level_30"), remoteB->Levels[0]);

    EXPECT_EQ(config.GetNextWorld(a), remoteB);
    EXPECT_EQ(config.GetNextWorld(c), nullptr);
    EXPECT_EQ(config.GetNextWorld(b), a);  // not in the merged list: the first world
    // Asking for the world after none gives the first one, which suits a caller that has no
    // current world.
    EXPECT_EQ(config.GetNextWorld(nullptr), a);
}

TEST(AppConfigTest, CloneSharesRecordsButNotCaches) {
    AppConfig config;
    config.Worlds = {MakeWorld("A1")};
    config.Achievements = {std::make_shared<Achievement>()};
    // Fills the cache before the copy is made; a clone that shared it would hand out this same
    // universe below.
    auto universe = config.UniverseAH(0);
    auto copy = config.Clone();
    EXPECT_EQ(copy->Worlds[0], config.Worlds[0]);
    EXPECT_EQ(copy->Achievements[0], config.Achievements[0]);
    // The lists themselves are copied, so adding to one leaves the other alone, although the
    // worlds in them are shared objects.
    copy->Worlds.push_back(MakeWorld("B1"));
    EXPECT_EQ(config.Worlds.size(), 1u);
    EXPECT_NE(copy->UniverseAH(0), universe);
}

TEST(LevelTest, TypeNumberAndCurrencyTexts) {
    Level level;
    const std::vector<std::pair<std::string, LevelType>> types = {{"Step1", LevelType::Step1},
                                                                  {"Step2", LevelType::Step2},
                                                                  {"Mission", LevelType::Mission},
                                                                  {"step1", LevelType::Unknown},
                                                                  {"", LevelType::Unknown}};
    for (const auto& [text, type] : types) {
        level.Type = text;
        EXPECT_EQ(level.GetLevelType(), type) << text;
    }
    // The number is read after the last underscore, or from the whole text when there is none:
    // a_b_-3 gives -3 and 42 gives 42. Blanks around it are allowed, and anything unreadable gives
    // 0.
    const std::vector<std::pair<std::string, int>> numbers = {
        {"level_12", 12}, {"level_ 7 ", 7}, {"42", 42}, {"level_x", 0}, {"a_b_-3", -3}, {"level_", 0}};
    for (const auto& [id, number] : numbers) {
        level.Id = id;
        EXPECT_EQ(level.LevelNum(), number) << id;
    }
    EXPECT_EQ(CurrencyUtils::FromString("questions"), Currency::Questions);
    EXPECT_EQ(CurrencyUtils::FromString("definition"), Currency::Definition);
    EXPECT_EQ(CurrencyUtils::FromString("bomb"), Currency::Bomb);
    EXPECT_EQ(CurrencyUtils::FromString("letter"), Currency::Letter);
    // Names are matched with their case, so a capital letter gives None, as does a missing text.
    EXPECT_EQ(CurrencyUtils::FromString("Bomb"), Currency::None);
    EXPECT_EQ(CurrencyUtils::FromString(std::nullopt), Currency::None);
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

TEST(AppConfigTest, DiagnosticLinesWhenSwitchedOn) {
    Engine::LogCapture log;
    // The switch is static and outlives this test, so it is turned off again once the lines have
    // been produced; otherwise later tests would log them too.
    AppConfig::IsDebugging = true;
    AppConfig config;
    config.Worlds = {MakeWorld("A1", {"level_1"}), MakeWorld("B1", {"level_2"})};
    config.RemoteWorlds = {MakeWorld("B1", {"level_20"})};
    config.GetUniverses();
    AppConfig::IsDebugging = false;
    EXPECT_TRUE(log.Contains("[AppConfig] RemoteWorlds?.Count=1"));
    EXPECT_TRUE(log.Contains("[AppConfig] GetAllWorlds() => before=A1,B1"));
    // The ids read the same before and after, because B1 is replaced by a remote world of the same
    // id. The level_20 line further down shows that the remote one is in place.
    EXPECT_TRUE(log.Contains("[AppConfig] GetAllWorlds() => index=1 replacedId = B1 after=A1,B1"));
    EXPECT_TRUE(log.Contains("[AppConfig] result.levels=\n"));
    EXPECT_TRUE(log.Contains("\"Id\": \"level_20\""));
    EXPECT_TRUE(log.Contains("Universe created: [Universe]: [0 A-H] Worlds: A1 B1"));
}

}  // namespace
}  // namespace Vexo
