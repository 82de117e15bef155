#pragma once

#include <string>

#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

struct Chest;

// The catalogue of the game's analytics events: each operation names its event and builds
// its parameters, in the order the attribution service reads them. Values are text: numbers
// in plain decimals, booleans "True" or "False". Reporting never fails what the player did:
// an exception of the service is logged and goes no further.
class AnalyticsEvents {
public:
    // "play", with no parameter map at all.
    static void SendPlayEvent(IAnalyticsSystem& analytics);
    // "ev_tutorial_completion" (ev_success, ev_tutorial_id, ev_content).
    static void SendTutorialEvent(IAnalyticsSystem& analytics, bool success, const std::string& tutorialId,
                                  const std::string& content);
    // "ev_level_achieved" (ev_level, ev_score); also "world_completed" on every 20th level.
    static void SendCompleteLevelEvent(IAnalyticsSystem& analytics, int level, int score);
    // "world_completed" (ev_level, ev_score).
    static void SendCompleteWorldEvent(IAnalyticsSystem& analytics, int level, int score);
    // "bonus_claimed" (bonus_type, ev_quantity in decimal).
    static void SendClaimBonusEvent(IAnalyticsSystem& analytics, const std::string& bonusType, int quantity);
    // One "bonus_claimed" per positive reward of the chest: questions, definition, letter, bomb.
    static void LogChestUnlocked(IAnalyticsSystem& analytics, const Chest& chest);
    // "connect_account" (platform: "Facebook" or "Apple").
    static void SendConnectAccountEvent(IAnalyticsSystem& analytics, const std::string& platform);
    // "ev_invite" (ev_description: the invite dialog's title).
    static void SendInviteEvent(IAnalyticsSystem& analytics, const std::string& description);
    // "ev_share" (ev_description, platform).
    static void SendShareEvent(IAnalyticsSystem& analytics, const std::string& description,
                               const std::string& platform);
};

}  // namespace Vexo
