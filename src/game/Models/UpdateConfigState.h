#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/time/DateTime.h"
#include "game/Backend/Endpoints/Content/UiData.h"
#include "game/Models/Question.h"
#include "game/Models/SerializableDateTime.h"
#include "game/Models/World.h"

namespace Vexo {

struct UpdateConfig;

// The most one content update may bring; an update beyond any of them is refused whole. The
// defaults are far above any real update and guard only against an archive that would take
// the game's memory and time.
struct UpdateCaps {
    std::size_t Worlds = 2000;
    std::size_t Levels = 100000;
    std::size_t Questions = 200000;
};

// Everything the content updates have brought so far, accumulated update after update.
class UpdateConfigState {
public:
    std::vector<std::shared_ptr<World>> wordDatas;
    std::vector<UiData> uiDatas;
    std::vector<std::shared_ptr<Question>> questionDatas;
    // The "questions_ids" of the last update.
    std::vector<int> questionIds;
    SerializableDateTime lastContentUpdate;

    // Merges one update: worlds by Id and art by worldId, each replacing in place or appended;
    // this update's questions only when "questions_ids" lists them, by Id; the date stamped.
    // Within the update a later world or question of an id replaces an earlier one, and each
    // such id is logged once as a warning. Throws std::invalid_argument, leaving this state
    // unchanged, when the update lacks a required part, brings a grid that cannot be played,
    // holds more than `caps` allows, or gives one level id to two levels (the map and the
    // saved progress know a level by its id alone).
    void AppendUpdateConfig(const UpdateConfig& cfg, const UpdateCaps& caps = {});
    void AppendUpdateConfig(const UpdateConfig& cfg, Engine::DateTime utcNow, const UpdateCaps& caps = {});

    // The stored date, or 16 October 2020 07:13:00 before the first update.
    SerializableDateTime LastContentUpdate() const;
    const std::vector<std::shared_ptr<World>>& GetWordDatas() const { return wordDatas; }
    const std::vector<std::shared_ptr<Question>>& GetQuestionDatas() const { return questionDatas; }
    const std::vector<UiData>& GetUiDatas() const { return uiDatas; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("wordDatas", &UpdateConfigState::wordDatas),
                               Engine::Field("uiDatas", &UpdateConfigState::uiDatas),
                               Engine::Field("questionDatas", &UpdateConfigState::questionDatas),
                               Engine::Field("questionIds", &UpdateConfigState::questionIds),
                               Engine::Field("lastContentUpdate", &UpdateConfigState::lastContentUpdate));
    }
};

}  // namespace Vexo
