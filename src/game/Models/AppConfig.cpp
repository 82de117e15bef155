/*
 * Merges built-in and downloaded worlds into one list and answers lookups from it by world id,
 * level id, universe index and letter range. GetAllWorlds is the single source: the other lookups
 * go through it, so they agree on order and on which record of a world is current. The merged list
 * and the universes built from it are kept between calls, so ClearCache must run after Worlds or
 * RemoteWorlds changes, or older worlds may still be answered.
 */
#include "game/Models/AppConfig.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "game/Debug.h"
#include "game/Framework/SequenceExtensions.h"

namespace Vexo {

namespace {

std::string JoinIds(const std::vector<std::shared_ptr<World>>& worlds) {
    std::string text;
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (i > 0) text += ",";
        text += worlds[i]->Id;
    }
    return text;
}

// What the merge diagnostics print of each level.
struct LevelReward {
    std::string Id;
    Currency RewardType = Currency::None;
    int RewardQuantity = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Id", &LevelReward::Id),
                               Engine::Field("RewardType", &LevelReward::RewardType),
                               Engine::Field("RewardQuantity", &LevelReward::RewardQuantity));
    }
};

void LogLevels(std::string_view label, const std::vector<std::shared_ptr<World>>& worlds) {
    std::string text = "[AppConfig] " + std::string(label) + "\n";
    for (const auto& world : worlds) {
        for (const auto& level : world->Levels) {
            text += Engine::Json::Serialize(LevelReward{level->Id, level->RewardType, level->RewardQuantity},
                                            true, true);
            text += "\n";
        }
    }
    Debug::Log(text);
}

}  // namespace

const std::vector<std::shared_ptr<World>>& AppConfig::GetAllWorlds() {
    if (IsDebugging) Debug::Log("[AppConfig] RemoteWorlds?.Count=" + std::to_string(RemoteWorlds.size()));
    // Tested before the cached list, so an emptied RemoteWorlds gives the built-in worlds at once,
    // even while a merged list is still held.
    if (RemoteWorlds.empty()) return Worlds;
    if (cachedWorlds_) return *cachedWorlds_;

    // The copy shares the World records and keeps the map order. Built-in ids w1, w2 with
    // downloaded w2, w3 give w1, the downloaded w2, then w3.
    std::vector<std::shared_ptr<World>> merged = Worlds;
    for (const auto& remote : RemoteWorlds) {
        // Searches the merged list, not Worlds, so of two downloaded worlds with one Id the later
        // replaces the earlier instead of appearing twice.
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const std::shared_ptr<World>& w) { return w->Id == remote->Id; });
        if (same == merged.end()) {
            merged.push_back(remote);
            continue;
        }
        if (IsDebugging) {
            Debug::Log("[AppConfig] GetAllWorlds() => before=" + JoinIds(merged));
        }
        *same = remote;
        if (IsDebugging) {
            Debug::Log("[AppConfig] GetAllWorlds() => index=" + std::to_string(same - merged.begin()) +
                       " replacedId = " + remote->Id + " after=" + JoinIds(merged));
        }
    }
    if (IsDebugging) {
        LogLevels("worlds.levels=", Worlds);
        LogLevels("remote.levels=", RemoteWorlds);
        LogLevels("result.levels=", merged);
    }
    cachedWorlds_ = std::move(merged);
    return *cachedWorlds_;
}

std::vector<std::shared_ptr<Universe>> AppConfig::GetUniverses() {
    std::vector<int> indices;
    for (const auto& world : GetAllWorlds()) {
        const int index = world->UniverseIndex();
        // The linear search keeps the indices in order of first appearance; a sorted set would
        // lose that.
        if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
    }
    std::vector<std::shared_ptr<Universe>> result;
    for (int index : indices) {
        for (int part = 0; part < 3; ++part) {
            auto universe = GetUniverse(index, part);
            // A part without worlds is left out here but stays cached. An index whose worlds have
            // only the letters B and Q gives A-H and P-Z. The move takes the local pointer; the
            // cache keeps its own.
            if (universe && !universe->Worlds().empty()) result.push_back(std::move(universe));
        }
    }
    if (IsDebugging) {
        std::string text = "[";
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (i > 0) text += ",";
            text += result[i]->ToString();
        }
        Debug::Log(text + "]");
    }
    return result;
}

std::shared_ptr<Universe> AppConfig::GetUniverse(int index, int part) {
    switch (part) {
        case 0:
            return UniverseAH(index);
        case 1:
            return UniverseIO(index);
        case 2:
            return UniversePZ(index);
        default:
            return nullptr;
    }
}

std::shared_ptr<Universe> AppConfig::GetUniverse(int index, char16_t startLetter, char16_t endLetter) {
    const UniverseKey key{index, startLetter, endLetter};
    if (auto it = universes_.find(key); it != universes_.end()) return it->second;

    std::vector<std::shared_ptr<World>> worlds;
    for (const auto& world : GetAllWorlds()) {
        const char16_t letter = world->Letter();
        // Both ends are included, so the parts A-H, I-O and P-Z do not overlap, and a letter
        // outside A to Z falls in none of them.
        if (world->UniverseIndex() == index && letter >= startLetter && letter <= endLetter) {
            worlds.push_back(world);
        }
    }
    auto universe = std::make_shared<Universe>(index, startLetter, endLetter, std::move(worlds));
    if (IsDebugging) Debug::Log("Universe created: " + universe->ToString());
    universes_.emplace(key, universe);
    return universe;
}

std::shared_ptr<World> AppConfig::GetWorld(std::string_view id) {
    for (const auto& world : GetAllWorlds()) {
        if (world->Id == id) return world;
    }
    return nullptr;
}

// If two worlds list the same level id, the first in map order is answered; GetLevel searches in
// the same order, so the two agree.
std::shared_ptr<World> AppConfig::GetWorldWithLevel(std::string_view levelId) {
    for (const auto& world : GetAllWorlds()) {
        for (const auto& level : world->Levels) {
            if (level->Id == levelId) return world;
        }
    }
    return nullptr;
}

std::shared_ptr<World> AppConfig::GetNextWorld(const std::shared_ptr<World>& current) {
    return SequenceExtensions::NextElementOrDefault(GetAllWorlds(), current);
}

std::shared_ptr<Level> AppConfig::GetLevel(std::string_view levelId) {
    for (const auto& world : GetAllWorlds()) {
        for (const auto& level : world->Levels) {
            if (level->Id == levelId) return level;
        }
    }
    return nullptr;
}

void AppConfig::ClearCache() {
    // Both go together, as the universes hold worlds picked from the merged list. A universe that
    // a caller still holds stays alive with its old worlds.
    universes_.clear();
    cachedWorlds_.reset();
}

// Adding to or removing from a list of the copy leaves this catalogue alone, but an edit to a
// shared World shows in both.
std::shared_ptr<AppConfig> AppConfig::Clone() const {
    auto copy = std::make_shared<AppConfig>();
    copy->Achievements = Achievements;
    copy->Worlds = Worlds;
    copy->RemoteWorlds = RemoteWorlds;
    return copy;
}

}  // namespace Vexo
