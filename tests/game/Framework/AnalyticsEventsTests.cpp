#include <gtest/gtest.h>

#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/AttributionAnalytics.h"
#include "game/Models/Chest.h"

namespace Vexo {
namespace {

using Parameters = IAnalyticsSystem::Parameters;

TEST(AnalyticsEventsTest, ALevelEventAddsTheWorldEventOnEveryTwentiethLevel) {
    AttributionAnalytics analytics;
    AnalyticsEvents::SendCompleteLevelEvent(analytics, 19, 120);
    AnalyticsEvents::SendCompleteLevelEvent(analytics, 40, 80);
    ASSERT_EQ(analytics.Events().size(), 3u);
    EXPECT_EQ(analytics.Events()[0].Name, "ev_level_achieved");
    EXPECT_EQ(analytics.Events()[0].Params, (Parameters{{"ev_level", "19"}, {"ev_score", "120"}}));
    EXPECT_EQ(analytics.Events()[1].Name, "ev_level_achieved");
    EXPECT_EQ(analytics.Events()[2].Name, "world_completed");
}

TEST(AnalyticsEventsTest, TutorialAndChestEventsCarryTheirParametersInOrder) {
    AttributionAnalytics analytics;
    AnalyticsEvents::SendTutorialEvent(analytics, true, "Vexo.UI.Gameplay.Step1Level1State", "level_1");
    Chest chest;
    chest.QuestionsReward = 5;
    chest.BombsReward = 1;
    AnalyticsEvents::LogChestUnlocked(analytics, chest);
    ASSERT_EQ(analytics.Events().size(), 3u);
    EXPECT_EQ(analytics.Events()[0].Params,
              (Parameters{{"ev_success", "True"},
                          {"ev_tutorial_id", "Vexo.UI.Gameplay.Step1Level1State"},
                          {"ev_content", "level_1"}}));
    EXPECT_EQ(analytics.Events()[1].Params, (Parameters{{"bonus_type", "Questions"}, {"ev_quantity", "5"}}));
    EXPECT_EQ(analytics.Events()[2].Params, (Parameters{{"bonus_type", "Bomb"}, {"ev_quantity", "1"}}));
}

}  // namespace
}  // namespace Vexo
