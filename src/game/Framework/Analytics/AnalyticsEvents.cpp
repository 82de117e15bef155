/*
 * Turns what the player did into named events with text parameters and passes them to the
 * analytics service the caller supplies. Every event reaches the service through Send, so failures
 * are handled in one place. Some operations build on others: a completed level can also report a
 * completed world, and an unlocked chest reports its rewards as claimed bonuses. No state is kept
 * between calls.
 */
#include "game/Framework/Analytics/AnalyticsEvents.h"

#include <fmt/format.h>

#include "engine/core/ToText.h"
#include "game/Debug.h"
#include "game/Models/Chest.h"

namespace Vexo {

namespace {

using Parameters = IAnalyticsSystem::Parameters;

// A failed event is logged by name and not tried again. An empty optional reaches the service as
// no map, which differs from a map without entries.
void Send(IAnalyticsSystem& analytics, const std::string& name, std::optional<Parameters> parameters) {
    try {
        analytics.SendEvent(name, parameters);
    } catch (const std::exception& error) {
        Debug::LogWarning(fmt::format("[AnalyticsEvents] {} not sent: {}", name, error.what()));
    }
}

}  // namespace

void AnalyticsEvents::SendPlayEvent(IAnalyticsSystem& analytics) {
    Send(analytics, "play", std::nullopt);
}

void AnalyticsEvents::SendTutorialEvent(IAnalyticsSystem& analytics, bool success,
                                        const std::string& tutorialId, const std::string& content) {
    Send(
        analytics, "ev_tutorial_completion",
        Parameters{{"ev_success", ToText(success)}, {"ev_tutorial_id", tutorialId}, {"ev_content", content}});
}

void AnalyticsEvents::SendCompleteLevelEvent(IAnalyticsSystem& analytics, int level, int score) {
    Send(analytics, "ev_level_achieved",
         Parameters{{"ev_level", ToText(level)}, {"ev_score", ToText(score)}});
    // Level 40 sends both events, level 41 only the first; level 0 also passes this test. A
    // failure of the first event caught in Send does not stop the second.
    if (level % 20 == 0) SendCompleteWorldEvent(analytics, level, score);
}

void AnalyticsEvents::SendCompleteWorldEvent(IAnalyticsSystem& analytics, int level, int score) {
    Send(analytics, "world_completed", Parameters{{"ev_level", ToText(level)}, {"ev_score", ToText(score)}});
}

// The quantity goes out as given, even zero or negative; the filter for positive amounts is in
// LogChestUnlocked.
void AnalyticsEvents::SendClaimBonusEvent(IAnalyticsSystem& analytics, const std::string& bonusType,
                                          int quantity) {
    Send(analytics, "bonus_claimed",
         Parameters{{"bonus_type", bonusType}, {"ev_quantity", ToText(quantity)}});
}

void AnalyticsEvents::LogChestUnlocked(IAnalyticsSystem& analytics, const Chest& chest) {
    // These words are sent unchanged as bonus_type, so renaming one changes the value the service
    // receives.
    const std::pair<const char*, int> rewards[] = {{"Questions", chest.QuestionsReward},
                                                   {"Definition", chest.DefinitionsReward},
                                                   {"Letter", chest.LettersReward},
                                                   {"Bomb", chest.BombsReward}};
    // A chest with 2 questions, 0 definitions, 1 letter and 0 bombs sends two events: Questions
    // with 2, then Letter with 1. A chest without rewards sends none.
    for (const auto& [kind, quantity] : rewards)
        if (quantity > 0) SendClaimBonusEvent(analytics, kind, quantity);
}

void AnalyticsEvents::SendConnectAccountEvent(IAnalyticsSystem& analytics, const std::string& platform) {
    Send(analytics, "connect_account", Parameters{{"platform", platform}});
}

void AnalyticsEvents::SendInviteEvent(IAnalyticsSystem& analytics, const std::string& description) {
    Send(analytics, "ev_invite", Parameters{{"ev_description", description}});
}

void AnalyticsEvents::SendShareEvent(IAnalyticsSystem& analytics, const std::string& description,
                                     const std::string& platform) {
    Send(analytics, "ev_share", Parameters{{"ev_description", description}, {"platform", platform}});
}

}  // namespace Vexo
