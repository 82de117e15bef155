#include "game/Models/UpdateConfigState.h"

#include <algorithm>
#include <stdexcept>

#include "game/Backend/Endpoints/Content/UpdateConfig.h"
#include "game/DateTimeUtil.h"
#include "game/Framework/SequenceExtensions.h"

namespace Vexo {

void UpdateConfigState::AppendUpdateConfig(const UpdateConfig& cfg) {
    AppendUpdateConfig(cfg, DateTimeUtil::Provider().UtcNow());
}

void UpdateConfigState::AppendUpdateConfig(const UpdateConfig& cfg, Engine::DateTime utcNow) {
    // Everything is converted and checked before anything is assigned, so a bad update leaves
    // the state as it was.
    UpdateConfig update = cfg;
    auto worlds = SequenceExtensions::MergeReplaceAsList(
        wordDatas, update.GetWorlds(), [](const std::shared_ptr<World>& w) { return w->Id; });
    if (!update.updateData.questions_ids) throw std::invalid_argument("the update has no \"questions_ids\"");
    std::vector<int> ids = *update.updateData.questions_ids;

    std::vector<std::shared_ptr<Question>> listed;
    for (auto& question : update.GetQuestions()) {
        if (std::find(ids.begin(), ids.end(), question->Id) != ids.end())
            listed.push_back(std::move(question));
    }
    auto questions = SequenceExtensions::MergeReplaceAsList(
        questionDatas, listed, [](const std::shared_ptr<Question>& q) { return q->Id; });
    auto uis = SequenceExtensions::MergeReplaceAsList(uiDatas, update.GetUiDatas(),
                                                      [](const UiData& ui) { return ui.worldId; });

    wordDatas = std::move(worlds);
    questionIds = std::move(ids);
    questionDatas = std::move(questions);
    uiDatas = std::move(uis);
    lastContentUpdate = SerializableDateTime(utcNow);
}

SerializableDateTime UpdateConfigState::LastContentUpdate() const {
    if (lastContentUpdate.HasValue()) return lastContentUpdate;
    return SerializableDateTime(Engine::DateTime::FromParts(2020, 10, 16, 7, 13, 0));
}

}  // namespace Vexo
