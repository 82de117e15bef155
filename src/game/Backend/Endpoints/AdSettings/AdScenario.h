#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// One ad scenario of the backend's ad settings.
class AdScenario {
public:
    int id = 0;
    // The name of an AdScenarioType member.
    std::string scenario;
    bool is_active = false;
    // Questions or bonus units granted for a watched video.
    int quantity = 0;
    // "letter", "bomb" or "definition" for the bonus scenarios.
    std::string bonus;
    int capping = 0;

    // The type named by `scenario`; a successful parse is remembered.
    AdScenarioType GetScenarioType();
    BonusType GetBonusType() const;
    // What the ads service answers: may an interstitial show now, may a rewarded video of a
    // scenario show now. The application entry hands it over at start-up.
    struct AdsRules {
        std::function<bool()> AllowInterstitial;
        std::function<bool(AdScenarioType)> AllowRewarded;
    };
    static void SetAdsRules(AdsRules rules);

    // Whether the ads service lets this scenario show now; false before the rules are set.
    bool IsAvailable();

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("id", &AdScenario::id), Engine::Field("scenario", &AdScenario::scenario),
            Engine::Field("is_active", &AdScenario::is_active),
            Engine::Field("quantity", &AdScenario::quantity), Engine::Field("bonus", &AdScenario::bonus),
            Engine::Field("capping", &AdScenario::capping));
    }

private:
    AdScenarioType type_ = AdScenarioType::unknown;
};

// The backend's ad settings: its answer is a JSON array of scenarios.
using AdSettings = std::vector<std::shared_ptr<AdScenario>>;

}  // namespace Vexo
