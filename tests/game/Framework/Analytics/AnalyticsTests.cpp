#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/DesktopStandIns.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Analytics/AttributionAnalytics.h"
#include "game/Framework/Services.h"
#include "game/Models/Chest.h"
#include "support/RecordingAnalytics.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::EventParameters;

// The arguments follow the order in which the rewards are reported: questions, definitions,
// letters, bombs.
Chest MakeChest(int questions, int definitions, int letters, int bombs) {
    Chest chest;
    chest.QuestionsReward = questions;
    chest.DefinitionsReward = definitions;
    chest.LettersReward = letters;
    chest.BombsReward = bombs;
    return chest;
}

TEST(AnalyticsEvents, GameActionsAndTheirEvents) {
    struct Case {
        const char* name;
        std::function<void(IAnalyticsSystem&)> action;
        // The optional tells an event sent without a parameter map from one sent with an empty
        // map, a difference the recorder keeps.
        std::vector<std::pair<std::string, std::optional<EventParameters>>> expected;
    };
    // Levels 19 and 20 sit on either side of a world's end: 20 sends a second event with the same
    // parameters, after the level event. A chest sends one event per reward above zero, so
    // MakeChest(3, 0, 0, 1) gives two and an empty chest gives none. Parameter values are text
    // throughout, including numbers.
    const std::vector<Case> cases = {
        {"play has no map at all",
         [](auto& a) { AnalyticsEvents::SendPlayEvent(a); },
         {{"play", std::nullopt}}},
        {"tutorial lost",
         [](auto& a) {
             // The flag is sent as the word "False" with a capital, so a plain C++ conversion,
             // which gives "0" or "false", would not match.
             AnalyticsEvents::SendTutorialEvent(a, false, "level_3", "Vexo.UI.Gameplay.Step1Level3State");
         },
         {{"ev_tutorial_completion", EventParameters{{"ev_success", "False"},
                                                     {"ev_tutorial_id", "level_3"},
                                                     {"ev_content", "Vexo.UI.Gameplay.Step1Level3State"}}}}},
        {"level 19",
         [](auto& a) { AnalyticsEvents::SendCompleteLevelEvent(a, 19, 340); },
         {{"ev_level_achieved", EventParameters{{"ev_level", "19"}, {"ev_score", "340"}}}}},
        {"level 20 completes a world",
         [](auto& a) { AnalyticsEvents::SendCompleteLevelEvent(a, 20, 1200); },
         {{"ev_level_achieved", EventParameters{{"ev_level", "20"}, {"ev_score", "1200"}}},
          {"world_completed", EventParameters{{"ev_level", "20"}, {"ev_score", "1200"}}}}},
        {"level reward",
         [](auto& a) { AnalyticsEvents::SendClaimBonusEvent(a, "Bomb", 2); },
         {{"bonus_claimed", EventParameters{{"bonus_type", "Bomb"}, {"ev_quantity", "2"}}}}},
        {"chest: questions then bomb, nothing for zero rewards",
         [](auto& a) { AnalyticsEvents::LogChestUnlocked(a, MakeChest(3, 0, 0, 1)); },
         {{"bonus_claimed", EventParameters{{"bonus_type", "Questions"}, {"ev_quantity", "3"}}},
          {"bonus_claimed", EventParameters{{"bonus_type", "Bomb"}, {"ev_quantity", "1"}}}}},
        {"chest in its order",
         [](auto& a) { AnalyticsEvents::LogChestUnlocked(a, MakeChest(1, 2, 3, 4)); },
         {{"bonus_claimed", EventParameters{{"bonus_type", "Questions"}, {"ev_quantity", "1"}}},
          {"bonus_claimed", EventParameters{{"bonus_type", "Definition"}, {"ev_quantity", "2"}}},
          {"bonus_claimed", EventParameters{{"bonus_type", "Letter"}, {"ev_quantity", "3"}}},
          {"bonus_claimed", EventParameters{{"bonus_type", "Bomb"}, {"ev_quantity", "4"}}}}},
        {"empty chest", [](auto& a) { AnalyticsEvents::LogChestUnlocked(a, MakeChest(0, 0, 0, 0)); }, {}},
        {"connect",
         [](auto& a) { AnalyticsEvents::SendConnectAccountEvent(a, "Apple"); },
         {{"connect_account", EventParameters{{"platform", "Apple"}}}}},
        {"invite",
         [](auto& a) { AnalyticsEvents::SendInviteEvent(a, "Viens !"); },
         {{"ev_invite", EventParameters{{"ev_description", "Viens !"}}}}},
        {"share",
         [](auto& a) { AnalyticsEvents::SendShareEvent(a, "Lien", "Facebook"); },
         {{"ev_share", EventParameters{{"ev_description", "Lien"}, {"platform", "Facebook"}}}}},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so that events of earlier cases cannot count towards this
        // one.
        auto analytics = std::make_shared<Testing::RecordingAnalytics>();
        c.action(*analytics);
        std::vector<std::pair<std::string, std::optional<EventParameters>>> got;
        // Reduced to pairs of name and parameters so that one comparison covers count, order and
        // content; a surplus event fails just as a missing one does.
        for (const auto& e : analytics->events) got.emplace_back(e.name, e.parameters);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

class AttributionTest : public ::testing::Test {
protected:
    // Resets the shared tracking controller first, so a consent answer from an earlier test cannot
    // let events through before InitAsync. The members already exist when this body runs, so
    // consent can be registered here.
    AttributionTest() {
        AppTrackingController::Reset();
        services.configs->Add<AttributionAnalyticsConfig>("AttributionAnalyticsConfig",
                                                          R"({"DevKey": "key", "AppId": "id1"})");
        services.RegisterStateProvider();
        Services::Register<Engine::ITrackingConsent>(consent);
    }
    ~AttributionTest() override { AppTrackingController::Reset(); }

    // Declared before sdk because the path of the SDK's event file is built from this folder.
    Testing::StateServices services;
    std::shared_ptr<Engine::DesktopAttributionSdk> sdk =
        std::make_shared<Engine::DesktopAttributionSdk>(services.folder / "events.jsonl");
    std::shared_ptr<Engine::DesktopTrackingConsent> consent =
        std::make_shared<Engine::DesktopTrackingConsent>(Engine::PlatformStandInsConfig::Tracking{});
};

TEST_F(AttributionTest, WithoutAPromptTheSdkStartsAndGetsEverythingLoggedAsJson) {
    AttributionAnalytics analytics(sdk);
    Engine::LogCapture log;
    // Sent before the service is started on purpose: the event has to be kept and not dropped,
    // since it must be the first one the SDK receives later.
    AnalyticsEvents::SendPlayEvent(analytics);
    EXPECT_TRUE(sdk->Events().empty()) << "nothing before the consent answer";
    auto init = analytics.InitAsync();
    // The answer and the start take time on the test clock, so the task is run to its end here
    // before anything is expected of the SDK.
    ASSERT_TRUE(services.time.RunUntilDone(init, 30));
    EXPECT_TRUE(analytics.IsStarted());
    EXPECT_EQ(sdk->Inits(), 1);
    // Once started, the service passes events on directly; no time is advanced before the SDK's
    // list is checked.
    analytics.SendEvent("ev_level_achieved", EventParameters{{"ev_level", "12"}, {"ev_score", "340"}});
    // Two events in the order they were sent: the held one is delivered ahead of the new one.
    ASSERT_EQ(sdk->Events().size(), 2u);
    EXPECT_EQ(sdk->Events()[0].name, "play");
    // Holding the event back must not turn missing parameters into an empty map.
    EXPECT_FALSE(sdk->Events()[0].parameters);
    // An event without parameters is logged with the word null in place of the JSON object that
    // the next check expects.
    EXPECT_TRUE(log.Contains("[Analytics] SendEvent: play : null"));
    EXPECT_TRUE(
        log.Contains(R"([Analytics] SendEvent: ev_level_achieved : {"ev_level":"12","ev_score":"340"})"));
    EXPECT_TRUE(log.Contains("[Analytics] InitAsync"));
}

}  // namespace
}  // namespace Vexo
