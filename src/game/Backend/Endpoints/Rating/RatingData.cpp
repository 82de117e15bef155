/*
 * Turns the raw "rating" JSON object into typed entries and reads a score's text as a number.
 * Entries() is built on KeyedEntries(), so both skip the same members and keep the same order.
 */
#include "game/Backend/Endpoints/Rating/RatingData.h"

#include "engine/text/Parse.h"

namespace Vexo {

int RatingEntry::GetScoreAsInt() const {
    return Engine::TryParseInt(score).value_or(0);
}

std::vector<RatingEntry> RatingResponseData::Entries() const {
    std::vector<RatingEntry> entries;
    for (auto& [key, entry] : KeyedEntries()) entries.push_back(std::move(entry));
    return entries;
}

std::vector<std::pair<std::string, RatingEntry>> RatingResponseData::KeyedEntries() const {
    std::vector<std::pair<std::string, RatingEntry>> entries;
    // A null or array "rating" gives an empty list, not an error.
    if (!rating.is_object()) return entries;
    for (const auto& [key, value] : rating.items()) {
        if (!value.is_object()) continue;
        try {
            entries.emplace_back(
                key, Engine::Json::Deserialize<RatingEntry>(Engine::Json::Dump(value, false, 0), false));
        } catch (const Engine::JsonError&) {
            // A member that does not read as an entry is no friend's entry.
        }
    }
    return entries;
}

}  // namespace Vexo
