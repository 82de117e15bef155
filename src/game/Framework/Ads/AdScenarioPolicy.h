#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/Backend/Endpoints/AdSettings/AdScenario.h"
#include "game/Models/AdSharedData.h"

namespace Vexo {

// Completed shows per scenario in this launch.
using ScenarioShowCounts = std::map<AdScenarioType, std::int32_t>;

// The backend's side of whether a scenario may show now: the backend sent an active scenario
// of that type and its shows this launch are below its capping (a capping of 0 offers none).
struct AdScenarioPolicy {
    enum class Verdict { Allowed, NoScenario, Inactive, Capped };

    struct Answer {
        Verdict verdict = Verdict::NoScenario;
        std::shared_ptr<AdScenario> scenario;
        std::int32_t shows = 0;

        bool Allowed() const { return verdict == Verdict::Allowed; }
    };

    static Answer Check(const AdSharedData& data, AdScenarioType type, const ScenarioShowCounts& shows) {
        Answer answer;
        const auto found = shows.find(type);
        answer.shows = found == shows.end() ? 0 : found->second;
        answer.scenario = data.GetAdScenarioByType(type);
        if (!answer.scenario)
            answer.verdict = Verdict::NoScenario;
        else if (!answer.scenario->is_active)
            answer.verdict = Verdict::Inactive;
        else if (answer.shows >= answer.scenario->capping)
            answer.verdict = Verdict::Capped;
        else
            answer.verdict = Verdict::Allowed;
        return answer;
    }
};

}  // namespace Vexo
