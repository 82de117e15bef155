/*
 * Checks which events the AnalyticsEvents helpers send, and with which parameters, by passing them
 * a recording system and reading its list in order of sending.
 */
#include <gtest/gtest.h>

#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Models/Chest.h"
#include "support/RecordingAnalytics.h"

namespace Vexo {
namespace {

using Parameters = IAnalyticsSystem::Parameters;

TEST(AnalyticsEventsTest, ALevelEventAddsTheWorldEventOnEveryTwentiethLevel) {
    Testing::RecordingAnalytics analytics;
    // Level 19 gives one event; level 40 is a multiple of 20 and gives two, so three in all.
    AnalyticsEvents::SendCompleteLevelEvent(analytics, 19, 120);
    AnalyticsEvents::SendCompleteLevelEvent(analytics, 40, 80);
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[0].name, "ev_level_achieved");
    // Numbers travel as text, and the pairs are compared in order, so swapping two parameters in
    // the helper fails the test.
    EXPECT_EQ(analytics.events[0].parameters, (Parameters{{"ev_level", "19"}, {"ev_score", "120"}}));
    EXPECT_EQ(analytics.events[1].name, "ev_level_achieved");
    EXPECT_EQ(analytics.events[2].name, "world_completed");
}

TEST(AnalyticsEventsTest, TutorialAndChestEventsCarryTheirParametersInOrder) {
    Testing::RecordingAnalytics analytics;
    // The flag is expected as "True" with a capital letter.
    AnalyticsEvents::SendTutorialEvent(analytics, true, "Vexo.UI.Gameplay.Step1Level1State", "level_1");
    Chest chest;
    // Each of the two rewards set here becomes an event of its own, questions first. With the
    // tutorial event before them that makes three. The bonus names differ in form, "Questions" but
    // "Bomb", and must match exactly.
    chest.QuestionsReward = 5;
    chest.BombsReward = 1;
    AnalyticsEvents::LogChestUnlocked(analytics, chest);
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[0].parameters,
              (Parameters{{"ev_success", "True"},
                          {"ev_tutorial_id", "Vexo.UI.Gameplay.Step1Level1State"},
                          {"ev_content", "level_1"}}));
    EXPECT_EQ(analytics.events[1].parameters,
              (Parameters{{"bonus_type", "Questions"}, {"ev_quantity", "5"}}));
    EXPECT_EQ(analytics.events[2].parameters, (Parameters{{"bonus_type", "Bomb"}, {"ev_quantity", "1"}}));
}

}  // namespace
}  // namespace Vexo
