#include "game/Framework/Analytics/AnalyticsEvents.h"

#include <fmt/format.h>

#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

namespace {

using Parameters = Engine::EventParameters;

void Send(const AnalyticsEvents::System& system, const std::string& name,
          std::optional<Parameters> parameters) {
    if (!system) return;
    // Reporting is never worth a failure of what the player did.
    try {
        system->SendEvent(name, parameters);
    } catch (const std::exception& error) {
        Debug::LogWarning(fmt::format("[AnalyticsEvents] {} not sent: {}", name, error.what()));
    }
}

}  // namespace

void AnalyticsEvents::SendPlayEvent(const System& system) {
    Send(system, "play", std::nullopt);
}

void AnalyticsEvents::SendTutorialEvent(const System& system, bool isSuccess, const std::string& tutorialId,
                                        const std::string& tutorialName) {
    Send(system, "ev_tutorial_completion",
         Parameters{{"ev_success", std::string(Engine::BoolText(isSuccess))},
                    {"ev_tutorial_id", tutorialId},
                    {"ev_content", tutorialName}});
}

void AnalyticsEvents::SendCompleteLevelEvent(const System& system, int level, int score) {
    Send(system, "ev_level_achieved",
         Parameters{{"ev_level", std::to_string(level)}, {"ev_score", std::to_string(score)}});
    if (level % 20 == 0) SendCompleteWorldEvent(system, level, score);
}

void AnalyticsEvents::SendCompleteWorldEvent(const System& system, int level, int score) {
    Send(system, "world_completed",
         Parameters{{"ev_level", std::to_string(level)}, {"ev_score", std::to_string(score)}});
}

void AnalyticsEvents::SendClaimBonusEvent(const System& system, const std::string& bonusType, int quantity) {
    Send(system, "bonus_claimed",
         Parameters{{"bonus_type", bonusType}, {"ev_quantity", std::to_string(quantity)}});
}

void AnalyticsEvents::LogChestUnlocked(const System& system, int questions, int definitions, int letters,
                                       int bombs) {
    if (questions > 0) SendClaimBonusEvent(system, "Questions", questions);
    if (definitions > 0) SendClaimBonusEvent(system, "Definition", definitions);
    if (letters > 0) SendClaimBonusEvent(system, "Letter", letters);
    if (bombs > 0) SendClaimBonusEvent(system, "Bomb", bombs);
}

void AnalyticsEvents::SendConnectAccountEvent(const System& system, const std::string& platform) {
    Send(system, "connect_account", Parameters{{"platform", platform}});
}

void AnalyticsEvents::SendInviteEvent(const System& system, const std::string& description) {
    Send(system, "ev_invite", Parameters{{"ev_description", description}});
}

void AnalyticsEvents::SendShareEvent(const System& system, const std::string& description,
                                     const std::string& platform) {
    Send(system, "ev_share", Parameters{{"ev_description", description}, {"platform", platform}});
}

}  // namespace Vexo
