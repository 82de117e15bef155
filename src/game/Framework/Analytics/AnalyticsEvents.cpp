#include "game/Framework/Analytics/AnalyticsEvents.h"

#include "engine/core/ToText.h"
#include "game/Models/Chest.h"

namespace Vexo {

void AnalyticsEvents::SendCompleteLevelEvent(IAnalyticsSystem& analytics, int level, int score) {
    analytics.SendEvent("ev_level_achieved", {{"ev_level", ToText(level)}, {"ev_score", ToText(score)}});
    if (level % 20 == 0) analytics.SendEvent("world_completed", {{"ev_level", ToText(level)}});
}

void AnalyticsEvents::SendTutorialEvent(IAnalyticsSystem& analytics, bool success,
                                        const std::string& tutorialId, const std::string& content) {
    analytics.SendEvent(
        "ev_tutorial_completion",
        {{"ev_success", ToText(success)}, {"ev_tutorial_id", tutorialId}, {"ev_content", content}});
}

void AnalyticsEvents::SendClaimBonusEvent(IAnalyticsSystem& analyticsSystem, const std::string& bonusType,
                                          int quantity) {
    analyticsSystem.SendEvent("bonus_claimed",
                              {{"bonus_type", bonusType}, {"ev_quantity", ToText(quantity)}});
}

void AnalyticsEvents::LogChestUnlocked(IAnalyticsSystem& analytics, const Chest& chest) {
    const std::pair<const char*, int> rewards[] = {{"Questions", chest.QuestionsReward},
                                                   {"Definition", chest.DefinitionsReward},
                                                   {"Letter", chest.LettersReward},
                                                   {"Bomb", chest.BombsReward}};
    for (const auto& [kind, quantity] : rewards)
        if (quantity > 0) SendClaimBonusEvent(analytics, kind, quantity);
}

}  // namespace Vexo
