/*
 * Checks a counter kept under the key "mission" in a preference store: an absent key reads zero,
 * each new value is logged, the count outlives a reopened store, and the largest int is where it
 * stops. Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Framework/Ads/MissionCounter.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

class MissionCounterTest : public ::testing::Test {
protected:
    // Declared first because the store's path is taken from it; members are destroyed in reverse,
    // so the store goes before its folder.
    Testing::TempFolder folder_;
    Engine::PreferenceStore store_{folder_ / "preferences.db"};
    MissionCounter counter_{store_};
};

TEST_F(MissionCounterTest, CountsUpFromAnAbsentKeyAndLogsEachNewValue) {
    Engine::LogCapture log;
    EXPECT_EQ(counter_.Value(), 0);
    EXPECT_EQ(counter_.Increment(), 1);
    EXPECT_EQ(counter_.Increment(), 2);
    EXPECT_EQ(store_.GetInt("mission"), 2);
    EXPECT_TRUE(log.Contains("mission Pub : 1"));
    EXPECT_TRUE(log.Contains("mission Pub : 2"));

    counter_.Set(0);
    EXPECT_EQ(counter_.Value(), 0);
    EXPECT_TRUE(log.Contains("mission Pub : 0"));
}

TEST_F(MissionCounterTest, SurvivesReopeningTheStore) {
    counter_.Increment();
    counter_.Increment();
    // The first store is still open when the second one reads the same file, so the values have to
    // be written out here.
    store_.Flush();
    Engine::PreferenceStore reopened(folder_ / "preferences.db");
    EXPECT_EQ(MissionCounter(reopened).Value(), 2);
}

TEST_F(MissionCounterTest, ATextValueReadsZeroAndTheLargestValueDoesNotWrap) {
    store_.SetString("mission", "five");
    EXPECT_EQ(counter_.Value(), 0);
    EXPECT_EQ(counter_.Increment(), 1);

    // Adding one to the largest int would be signed overflow, which C++ leaves undefined, so the
    // counter must stay where it is.
    counter_.Set(std::numeric_limits<int>::max());
    EXPECT_EQ(counter_.Increment(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Vexo
