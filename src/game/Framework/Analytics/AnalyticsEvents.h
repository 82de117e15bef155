#pragma once

#include <string>

#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

struct Chest;

// The game's analytics events, each with its parameters in a fixed order.
class AnalyticsEvents {
public:
    // "ev_level_achieved" (ev_level, ev_score); also "world_completed" on every 20th level.
    static void SendCompleteLevelEvent(IAnalyticsSystem& analytics, int level, int score);
    // "ev_tutorial_completion" (ev_success, ev_tutorial_id, ev_content).
    static void SendTutorialEvent(IAnalyticsSystem& analytics, bool success, const std::string& tutorialId,
                                  const std::string& content);
    // "bonus_claimed" (bonus_type, ev_quantity in decimal).
    static void SendClaimBonusEvent(IAnalyticsSystem& analyticsSystem, const std::string& bonusType,
                                    int quantity);
    // One "bonus_claimed" per positive reward of the chest.
    static void LogChestUnlocked(IAnalyticsSystem& analytics, const Chest& chest);
};

}  // namespace Vexo
