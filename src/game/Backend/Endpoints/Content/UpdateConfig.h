#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/UpdateData.h"
#include "game/Models/Question.h"
#include "game/Models/World.h"

namespace Vexo {

// "update-config.json" of a downloaded content archive, read in the general JSON style.
struct UpdateConfig {
    UpdateData updateData;
    std::string updateFrom;  // read and not used

    // No worlds and no questions: the update ends without touching the stored state.
    bool IsEmpty() const;
    // The conversions throw std::invalid_argument naming what is missing or unplayable.
    std::vector<std::shared_ptr<World>> GetWorlds() const;
    std::vector<std::shared_ptr<Question>> GetQuestions() const;
    // Each world's art, its worldId set to the world's identifier (in this update too).
    std::vector<UiData> GetUiDatas();
    // The same records, leaving this update as it is.
    std::vector<UiData> ReadUiDatas() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("updateData", &UpdateConfig::updateData).Required(),
                               Engine::Field("updateFrom", &UpdateConfig::updateFrom));
    }
};

}  // namespace Vexo
