#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/QuestionData.h"
#include "game/Backend/Endpoints/Content/WorldData.h"

namespace Vexo {

// The content of one update.
struct UpdateData {
    std::optional<std::vector<WorldData>> universes;
    std::optional<std::vector<QuestionData>> questions;
    // The ids of this update's questions that are to be taken.
    std::optional<std::vector<int>> questions_ids;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("universes", &UpdateData::universes),
                               Engine::Field("questions", &UpdateData::questions),
                               Engine::Field("questions_ids", &UpdateData::questions_ids));
    }
};

}  // namespace Vexo
