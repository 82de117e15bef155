/*
 * Merges a JSON object of achievement ids into the player's state. The constructor parses the text
 * and checks its shape, so Apply can walk the entries by key. Apply tries each value as a whole
 * number, then as a boolean, and treats the rest as no progress; the catalogue's Quantity decides
 * when a number counts as achieved. The result improves the record the state already has or is
 * appended as a new one.
 */
#include "game/LegacySaveData/LegacyAchievements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Models/Achievement.h"
#include "game/Models/AchievementData.h"
#include "game/Models/GameState.h"

namespace Vexo {

namespace {

// A whole JSON number as a progress, saturated to the int range; none for anything else.
std::optional<int> WholeNumber(const Engine::JsonValue& value) {
    double number = 0;
    if (value.is_number_integer()) {
        // An unsigned number can lie beyond the int64 range, so it is compared as unsigned before
        // any narrowing: 3000000000 gives 2147483647.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                       ? std::numeric_limits<int>::max()
                       : static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(i);
    }
    if (!value.is_number_float()) return std::nullopt;
    number = value.get<double>();
    // 5.0 is taken as 5, while 5.5 gives none. Infinity equals its own truncation, so it needs the
    // separate finite check.
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined behaviour.
    if (number >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (number <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

}  // namespace

LegacyAchievements::LegacyAchievements(std::string_view text,
                                       std::vector<std::shared_ptr<Achievement>> catalogue)
    : entries_(Engine::Json::Parse(text)), catalogue_(std::move(catalogue)) {
    // An array or a bare number is valid JSON too, so parsing alone does not prove there are ids
    // to walk.
    if (!entries_.is_object()) throw Engine::JsonError("the achievements are not a JSON object");
}

std::shared_ptr<Achievement> LegacyAchievements::Find(std::string_view id) const {
    for (const auto& achievement : catalogue_) {
        if (achievement && achievement->Id == id) return achievement;
    }
    return nullptr;
}

void LegacyAchievements::Apply(GameState& state) {
    for (const auto& [id, value] : entries_.items()) {
        const auto achievement = Find(id);
        int progress = 0;
        bool achieved = false;
        if (const auto number = WholeNumber(value)) {
            progress = *number;
            // With a Quantity of 10, a progress of 10 is achieved and 9 is not. An id the
            // catalogue lacks keeps its progress but is not achieved by number.
            achieved = achievement && progress >= achievement->Quantity;
        } else if (value.is_boolean()) {
            // A boolean carries no count: progress stays 0 even for true, and the catalogue is not
            // asked.
            achieved = value.get<bool>();
        } else {
            // A string, null or fraction counts as progress 0, which reaches only a Quantity of 0
            // or less.
            achieved = achievement && achievement->Quantity <= 0;
        }
        Debug::Log(fmt::format("[{0}] Applying achievement [{1}:{2}]: id={1} progress={3} isAchieved={4}",
                               ClassName, id, value.dump(), progress, Engine::BoolText(achieved)));
        // An achievement the state already tracks keeps one entry, with the better of both.
        if (const auto known = state.GetAchievementData(id)) {
            // With 7 on record and true in the file, the record keeps 7 and becomes achieved; the
            // file's 0 cannot lower it.
            known->progress = std::max(known->progress, progress);
            known->isAchieved = known->isAchieved || achieved;
            continue;
        }
        auto data = std::make_shared<AchievementData>();
        data->id = id;
        data->progress = progress;
        data->isAchieved = achieved;
        state.achievementDatas.push_back(std::move(data));
    }
}

}  // namespace Vexo
