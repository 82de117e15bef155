#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace Vexo {

// What the friends ranking asks for: `length` entries of the ranking of one level.
struct RatingInputData {
    Progress progress;
    std::string levelId;
    int length = 0;
};

// One friend's entry of a level's ranking.
struct RatingEntry {
    // The friend's Facebook id.
    std::string fid;
    std::string score;

    // The score as a 32-bit whole number; 0 when it is not one.
    int GetScoreAsInt() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("fid", &RatingEntry::fid),
                               Engine::Field("score", &RatingEntry::score));
    }
};

// The backend's ranking of a level.
struct RatingResponseData {
    // An object whose members, under any keys, are the entries in the answer's order.
    Engine::JsonValue rating;
    // The player's own position (the ranking panel does not use it).
    int my_position = 0;

    // The entries in the answer's order; a member that is not an entry is left out.
    std::vector<RatingEntry> Entries() const;
    // The same, each with its key (the friend's position in the ranking, as text).
    std::vector<std::pair<std::string, RatingEntry>> KeyedEntries() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("rating", &RatingResponseData::rating),
                               Engine::Field("my_position", &RatingResponseData::my_position));
    }
};

struct RatingResultData {
    bool IsSuccess = false;
    // None when the call failed.
    std::optional<RatingResponseData> ResponseData;
};

}  // namespace Vexo
