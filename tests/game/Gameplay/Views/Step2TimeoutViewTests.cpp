/*
 * Checks that the button's text takes its seconds from the ad scenario for the step 2 timeout and
 * falls back to 30 when there are no settings or the scenario is another one.
 */
#include <gtest/gtest.h>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Views/IStep2TimeoutView.h"
#include "game/Models/AdSharedData.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

TEST(Step2TimeoutViewTest, TheWatchButtonOffersTheScenarioSecondsOrThirty) {
    struct Case {
        const char* name;
        bool settings;
        const char* scenario;
        int quantity;
        const char* expected;
    };
    // The second row carries a quantity of 12 that must not appear, because its scenario name does
    // not match.
    const Case cases[] = {
        {"no ad settings", false, "", 0, "+30 secondes avec une vidéo\u202f!"},
        {"no extra-time scenario", true, "scenarioMission", 12, "+30 secondes avec une vidéo\u202f!"},
        {"the scenario's seconds", true, "scenarioTimeoutStep2", 45, "+45 secondes avec une vidéo\u202f!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        auto ads = SharedData::Get<AdSharedData>();
        // The ad data is shared, so each case starts by clearing the settings. The reset after the
        // check leaves none behind, and it runs even on a mismatch because EXPECT_EQ does not end
        // the test.
        ads->AdSettings.reset();
        if (c.settings) {
            auto scenario = std::make_shared<AdScenario>();
            scenario->scenario = c.scenario;
            scenario->quantity = c.quantity;
            ads->AdSettings = std::make_shared<AdSettings>(AdSettings{scenario});
        }
        EXPECT_EQ(IStep2TimeoutView::WatchVideoButtonText(), c.expected);
        ads->AdSettings.reset();
    }
}

}  // namespace
}  // namespace Vexo
