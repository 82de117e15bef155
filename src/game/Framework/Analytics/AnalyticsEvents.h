#pragma once

#include <memory>
#include <string>

namespace Vexo {

class IAnalyticsSystem;

// The catalogue of the game's analytics events: each operation names its event and builds
// its parameters, in the order the attribution service reads them. Values are text: numbers
// in plain decimals, booleans "True" or "False". A null service sends nothing.
class AnalyticsEvents {
public:
    using System = std::shared_ptr<IAnalyticsSystem>;

    static void SendPlayEvent(const System& system);
    static void SendTutorialEvent(const System& system, bool isSuccess, const std::string& tutorialId,
                                  const std::string& tutorialName);
    // "ev_level_achieved", then "world_completed" for every twentieth level. Never throws.
    static void SendCompleteLevelEvent(const System& system, int level, int score);
    static void SendCompleteWorldEvent(const System& system, int level, int score);
    static void SendClaimBonusEvent(const System& system, const std::string& bonusType, int quantity);
    // One "bonus_claimed" per positive reward: questions, definition, letter, bomb.
    static void LogChestUnlocked(const System& system, int questions, int definitions, int letters,
                                 int bombs);
    static void SendConnectAccountEvent(const System& system, const std::string& platform);
    static void SendInviteEvent(const System& system, const std::string& description);
    static void SendShareEvent(const System& system, const std::string& description,
                               const std::string& platform);
};

}  // namespace Vexo
