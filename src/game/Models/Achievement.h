#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "engine/time/DateTime.h"
#include "game/Models/AchievementType.h"

namespace Vexo {

// One achievement of the catalogue ("exploit" in the authored XML).
struct Achievement {
    std::string Id;
    std::string Type;  // the name of an AchievementType member
    int Quantity = 0;
    std::string Title;
    std::string Condition;
    // The window of a date achievement, as day "/" month.
    std::optional<std::string> Date1;
    std::optional<std::string> Date2;

    AchievementType GetAchievementType() const;

    // Whether the local date and time lies in this achievement's yearly window (the end day
    // included). Never throws: a window that cannot be read is logged and answers false.
    bool CheckDate(Engine::DateTime date) const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Id", &Achievement::Id), Engine::Field("Type", &Achievement::Type),
            Engine::Field("Quantity", &Achievement::Quantity), Engine::Field("Title", &Achievement::Title),
            Engine::Field("Condition", &Achievement::Condition), Engine::Field("Date1", &Achievement::Date1),
            Engine::Field("Date2", &Achievement::Date2));
    }
};

}  // namespace Vexo
