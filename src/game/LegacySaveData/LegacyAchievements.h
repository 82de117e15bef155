#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "game/LegacySaveData/ILegacySaveData.h"

namespace Vexo {

struct Achievement;

// The "exploits" file: achievement id to a whole number (the progress) or true/false (whether
// it was achieved), in the file's order.
class LegacyAchievements final : public ILegacySaveData {
public:
    static constexpr std::string_view ClassName = "LegacyAchievements";

    // `text` must be a JSON object (else Engine::JsonError); `catalogue` is the game's list of
    // achievements, which says when a progress counts as achieved.
    LegacyAchievements(std::string_view text, std::vector<std::shared_ptr<Achievement>> catalogue);

    // Appends one achievement record per entry; an id the state already has keeps its one
    // record, with the larger progress and achieved when either side is.
    void Apply(GameState& state) override;

private:
    std::shared_ptr<Achievement> Find(std::string_view id) const;

    Engine::JsonValue entries_;
    std::vector<std::shared_ptr<Achievement>> catalogue_;
};

}  // namespace Vexo
