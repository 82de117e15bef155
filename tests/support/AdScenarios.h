#pragma once

#include <memory>
#include <string>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"

namespace Vexo::Testing {

// Appends a scenario of that type to the shared ad settings, as the backend's answer would.
inline void AddAdScenario(AdScenarioType type, int quantity, std::string bonus = {}) {
    auto ads = SharedData::Get<AdSharedData>();
    if (!ads->AdSettings) ads->AdSettings = std::make_shared<AdSettings>();
    auto scenario = std::make_shared<AdScenario>();
    scenario->scenario = std::string(ToString(type));
    scenario->quantity = quantity;
    scenario->bonus = std::move(bonus);
    ads->AdSettings->push_back(scenario);
}

}  // namespace Vexo::Testing
