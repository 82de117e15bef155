/*
 * Checks a parsed update and converts its lists into game models. Each getter builds new objects
 * on every call, keeps the order of the update and throws at the first bad record, so callers get
 * a complete list or none.
 */
#include "game/Backend/Endpoints/Content/UpdateConfig.h"

#include <stdexcept>

namespace Vexo {

// A missing list counts the same as an empty one, and questions_ids plays no part: an update
// holding only ids is empty.
bool UpdateConfig::IsEmpty() const {
    const auto& data = updateData;
    return (!data.universes || data.universes->empty()) && (!data.questions || data.questions->empty());
}

std::vector<std::shared_ptr<World>> UpdateConfig::GetWorlds() const {
    if (!updateData.universes) throw std::invalid_argument("the update has no \"universes\"");
    std::vector<std::shared_ptr<World>> worlds;
    worlds.reserve(updateData.universes->size());
    for (const auto& world : *updateData.universes) worlds.push_back(world.AsWorld());
    return worlds;
}

std::vector<std::shared_ptr<Question>> UpdateConfig::GetQuestions() const {
    if (!updateData.questions) throw std::invalid_argument("the update has no \"questions\"");
    std::vector<std::shared_ptr<Question>> questions;
    questions.reserve(updateData.questions->size());
    for (const auto& question : *updateData.questions) questions.push_back(question.AsQuestion());
    return questions;
}

std::vector<UiData> UpdateConfig::GetUiDatas() {
    // Reading first checks that every world has a "ui", so the write-back below can dereference
    // it, and a failure changes no world. Both lists have the same order and length, which makes
    // the shared index valid.
    auto uis = ReadUiDatas();
    for (std::size_t i = 0; i < uis.size(); ++i) (*updateData.universes)[i].ui->worldId = uis[i].worldId;
    return uis;
}

std::vector<UiData> UpdateConfig::ReadUiDatas() const {
    if (!updateData.universes) throw std::invalid_argument("the update has no \"universes\"");
    std::vector<UiData> uis;
    uis.reserve(updateData.universes->size());
    for (const auto& world : *updateData.universes) {
        if (!world.ui) {
            throw std::invalid_argument("world \"" + world.identifier.value_or("") + "\" has no \"ui\"");
        }
        uis.push_back(*world.ui);
        // Unlike AsWorld, a missing identifier is not refused here; it gives an empty worldId.
        uis.back().worldId = world.identifier.value_or("");
    }
    return uis;
}

}  // namespace Vexo
