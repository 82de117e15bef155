/*
 * Checks the rules behind the map screens as plain calculations, without a view or a harness: how
 * worlds are grouped into universes, which delayed popup comes next, what starting a level costs
 * and how long a mission still has to wait. Most tests are tables whose rows sit on both sides of
 * a limit, with the row named in the trace. A changed limit or a changed order of the popup checks
 * therefore shows up as single failing rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "game/Configs/GameplayConfig/GameplayConfig.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameLevel.h"
#include "game/UI/Controllers/DelayedPopups.h"
#include "game/UI/Controllers/StartLevelCharge.h"
#include "game/UI/Controllers/UniversesConfig.h"
#include "game/UI/Views/MissionWait.h"
#include "support/StateFixture.h"

namespace Vexo {
namespace {

using Check = DelayedPopups::Check;

// A catalogue whose worlds are named by their ids ("A1" is part A-H of universe 0).
std::shared_ptr<AppConfig> Catalogue(std::initializer_list<std::string> worldIds) {
    // The counter runs across the worlds, so each gets one level with an id of its own: for "A1"
    // and "I1" these are level_1 and level_2.
    auto config = std::make_shared<AppConfig>();
    int n = 0;
    for (const auto& id : worldIds)
        config->Worlds.push_back(Testing::MakeWorld(id, {"level_" + std::to_string(++n)}));
    return config;
}

// The order is part of the test data, since a universe takes its look by position in this list.
UniversesConfig FourLooks() {
    UniversesConfig config;
    for (const char* name : {"Rivage", "Forêt", "Volcan", "Banquise"}) {
        UniversesConfig::BaseData data;
        data.universeName = name;
        config.universeDatas.push_back(data);
    }
    return config;
}

TEST(UniversesConfigTest, EachUniverseIndexTakesItsLookRoundTheListWithItsNumberAndParts) {
    // The digit names the universe and the letter its part. Universe 6 lists P before A and I, yet
    // all three parts are expected, so the order of the worlds within a universe must not matter.
    const auto catalogue = Catalogue({"A1", "I1", "A2", "A3", "A4", "A5", "P6", "A6", "I6"});
    const auto datas = FourLooks().GetDatas(*catalogue);
    ASSERT_EQ(datas.size(), 6u);
    struct Row {
        const char* name;
        int number;
        std::array<bool, 3> parts;
    };
    // With four looks the fifth universe starts the list again: index 4 falls on look 0 in the
    // second round and becomes "Rivage 2", index 5 becomes "Forêt 2". The number keeps counting
    // and does not start again.
    const Row rows[] = {
        {"Rivage", 1, {true, true, false}},    {"Forêt", 2, {true, false, false}},
        {"Volcan", 3, {true, false, false}},   {"Banquise", 4, {true, false, false}},
        {"Rivage 2", 5, {true, false, false}}, {"Forêt 2", 6, {true, true, true}},
    };
    for (std::size_t i = 0; i < datas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(datas[i].universeName, rows[i].name);
        EXPECT_EQ(datas[i].universeNumber, rows[i].number);
        EXPECT_EQ(datas[i].hasPart, rows[i].parts);
    }
    EXPECT_EQ(datas[0].GetChars(1), std::make_pair(u'I', u'O'));
    EXPECT_EQ(datas[0].GetChars(2), std::make_pair(u'\0', u'\0')) << "a part the universe lacks";
    // A missing part gives a pair of zero characters, but an index outside 0 to 2 throws.
    EXPECT_THROW((void)datas[0].GetChars(3), std::out_of_range);
    EXPECT_THROW((void)datas[0].GetChars(-1), std::out_of_range);
    EXPECT_THROW((void)UniversesConfig{}.GetDatas(*catalogue), std::logic_error) << "an asset without looks";
}

TEST(UniversesConfigTest, ColoursReadAsChannelsOver255) {
    // 51 / 255 is 0.2 and 102 / 255 is 0.4; alpha is scaled like the colours.
    const Color32 colour{255, 0, 51, 102};
    const Engine::Color c = colour.ToColor();
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
}

// A player past the chest explanation with nothing else pending.
DelayedPopups::Facts Settled() {
    // The base of each row below: the chest explanation is out of the way, so a row sets only the
    // facts it is about.
    DelayedPopups::Facts facts;
    facts.wasShownChestExplanation = true;
    facts.furthestCompletedLevelNum = 12;
    return facts;
}

TEST(DelayedPopupsTest, TheFirstCheckThatAppliesDecidesEvenWhenItShowsNothing) {
    struct Case {
        const char* what;
        std::function<void(DelayedPopups::Facts&)> set;
        Check check;
        bool show;
    };
    const auto finished = [](int number, LevelType type, int percent) {
        // Captures by copy, because the returned function runs after the parameters of finished
        // are gone.
        return [=](DelayedPopups::Facts& f) {
            f.justFinishedLevelNum = number;
            f.justFinishedType = type;
            f.justFinishedBestPercent = percent;
            f.showSyncError = true;  // pending, but the rate-app rule decides
        };
    };
    // A check that applies ends the search even if it shows nothing: level 20 at 74 % is decided
    // by the rate-app rule, and the pending sync error has to wait. Step 1 needs 75 % and step 2
    // needs 100 %, while a mission shows nothing even at 100 %. Level 0 counts as a multiple of
    // 10; level 21 does not, so there the sync error gets its turn.
    const Case cases[] = {
        {"both mission flags", [](auto& f) { f.showMissionVictory = f.showMissionEnd = true; },
         Check::MissionVictory, true},
        {"mission end", [](auto& f) { f.showMissionEnd = true; }, Check::MissionEnd, true},
        {"new player, nothing won at 50 %",
         [](auto& f) {
             // Two later popups are made pending as well, to show that the chest check holds them
             // back although it shows nothing itself.
             f.wasShownChestExplanation = false;
             f.furthestCompletedLevelNum.reset();
             f.showSyncError = true;
             f.interstitialAvailable = true;
         },
         Check::ChestExplanation, false},
        {"furthest completed 4",
         [](auto& f) { f.wasShownChestExplanation = false, f.furthestCompletedLevelNum = 4; },
         Check::ChestExplanation, false},
        {"furthest completed 5",
         [](auto& f) { f.wasShownChestExplanation = false, f.furthestCompletedLevelNum = 5; },
         Check::ChestExplanation, true},
        {"level 20 step 1 at 74 %", finished(20, LevelType::Step1, 74), Check::RateApp, false},
        {"level 20 step 1 at 75 %", finished(20, LevelType::Step1, 75), Check::RateApp, true},
        {"level 30 step 2 at 99 %", finished(30, LevelType::Step2, 99), Check::RateApp, false},
        {"level 30 step 2 at 100 %", finished(30, LevelType::Step2, 100), Check::RateApp, true},
        {"level 40 mission at 100 %", finished(40, LevelType::Mission, 100), Check::RateApp, false},
        {"level number 0", finished(0, LevelType::Step1, 80), Check::RateApp, true},
        {"level 21: not a multiple of 10", finished(21, LevelType::Step1, 100), Check::SyncError, true},
        {"rate app answered once",
         [&finished](auto& f) { finished(20, LevelType::Step1, 100)(f), f.wasShownRateApp = true; },
         Check::SyncError, true},
        {"first interstitial of the run",
         [](auto& f) { f.isFirstTimeInterstitial = f.interstitialAvailable = true; }, Check::Interstitial,
         false},
        {"a later interstitial", [](auto& f) { f.interstitialAvailable = true; }, Check::Interstitial, true},
        {"no interstitial allowed", [](auto&) {}, Check::Interstitial, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, so no flag carries over from the row before.
        DelayedPopups::Facts facts = Settled();
        c.set(facts);
        const auto choice = DelayedPopups::Decide(facts);
        EXPECT_EQ(choice.decidedBy, c.check);
        EXPECT_EQ(choice.show, c.show);
    }
}

TEST(StartLevelChargeTest, FirstPlaysRepliesAndFreeRepliesChargeByTheRules) {
    const GameplayConfig config;  // the code defaults: 5, 5 and 5
    const auto& rules = config.Rules();
    struct Case {
        const char* what;
        LevelType type;
        GameLevelStatus status;
        bool free;
        StartLevelCharge expected;
    };
    // The expected values are the price, the part paid now, the promise to pay one question and
    // the replay mark. A first play of step 1 pays 0 of its 5 now and promises instead; a replay
    // pays the 5 at once. A free replay costs 0 but still promises, and step 2 pays at once even
    // on the first play. A locked level is charged like one not started.
    const Case cases[] = {
        {"step 1, first play", LevelType::Step1, GameLevelStatus::NotStarted, false, {5, 0, true, false}},
        {"step 1, locked", LevelType::Step1, GameLevelStatus::Locked, false, {5, 0, true, false}},
        {"step 1, replay", LevelType::Step1, GameLevelStatus::Complete, false, {5, 5, false, true}},
        {"step 1, free replay", LevelType::Step1, GameLevelStatus::Incomplete, true, {0, 0, true, true}},
        {"step 2, first play", LevelType::Step2, GameLevelStatus::NotStarted, false, {5, 5, false, false}},
        {"step 2, replay", LevelType::Step2, GameLevelStatus::Vexoed, false, {5, 5, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto charge = StartLevelCharge::For(c.type, c.status, c.free, rules);
        EXPECT_EQ(charge.price, c.expected.price);
        EXPECT_EQ(charge.payNow, c.expected.payNow);
        EXPECT_EQ(charge.promisedToPayOneQuestion, c.expected.promisedToPayOneQuestion);
        EXPECT_EQ(charge.isReplay, c.expected.isReplay);
    }
}

TEST(MissionWaitTest, TheCountdownShowsTheWholeWaitInHoursMinutesAndSeconds) {
    // Hours do not roll over into days, so 30 hours read "30:00:00". Fractions of a second are
    // cut, not rounded: 59.99 gives 59. A negative wait shows as zero.
    const std::pair<double, const char*> cases[] = {
        {3 * 3600 + 5 * 60 + 9, "03:05:09"},
        {30 * 3600, "30:00:00"},
        {0.4, "00:00:00"},
        {59.99, "00:00:59"},
        {24 * 3600, "24:00:00"},
        {-5, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MissionWait::CountdownText(Engine::TimeSpan::FromSeconds(seconds)), text) << seconds;
}

TEST(MissionWaitTest, TheWaitRunsFromTheLastPlayAndEndsAtZero) {
    const auto played = Engine::DateTime::FromParts(2026, 3, 1, 10, 0, 0);
    const auto day = Engine::TimeSpan::FromHours(24);
    GameLevel entry;
    entry.LastTimePlayed = played;
    const auto at = [&](int hours, int minutes) {
        // Dividing by 60.0 keeps the fraction: 54 minutes become 0.9 hours, where whole-number
        // division would give 0.
        return Engine::DateTime{played.Ticks + Engine::TimeSpan::FromHours(hours + minutes / 60.0).Ticks};
    };
    // 24:00 less 20:54 leaves 3 hours and 6 minutes, which is 3 * 3600 + 360 seconds.
    EXPECT_EQ(MissionWait::Remaining(&entry, day, at(20, 54)).Ticks,
              Engine::TimeSpan::FromSeconds(3 * 3600 + 360).Ticks);
    // One hour past the end: the result stops at zero instead of turning negative.
    EXPECT_EQ(MissionWait::Remaining(&entry, day, at(25, 0)).Ticks, 0) << "the wait is over";
    EXPECT_EQ(MissionWait::Remaining(nullptr, day, at(0, 0)).Ticks, 0) << "a mission never played";
    entry.LastTimePlayed = Engine::DateTime::MinValue();
    // Asked at the moment of the original play, when an entry that had kept its time would still
    // have the full 24 hours to wait.
    EXPECT_EQ(MissionWait::Remaining(&entry, day, at(0, 0)).Ticks, 0) << "a video reset the wait";
}

}  // namespace
}  // namespace Vexo
