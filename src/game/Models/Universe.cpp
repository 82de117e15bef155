/*
 * Indexes the levels of a group of worlds by Id once, in the constructor, and answers level
 * lookups from that index first. Worlds and levels stay shared with whoever passed them in, so the
 * index holds the Ids as they stood at construction. The index and the log are filled in one pass
 * over the worlds.
 */
#include "game/Models/Universe.h"

#include "engine/text/Utf.h"
#include "game/Debug.h"

namespace Vexo {

namespace {

std::string LetterText(char16_t letter) {
    return Engine::Utf16ToUtf8(std::u16string_view(&letter, 1));
}

std::string JoinIds(const std::vector<std::shared_ptr<World>>& worlds, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (i > 0) text += separator;
        text += worlds[i]->Id;
    }
    return text;
}

}  // namespace

Universe::Universe(int index, char16_t start, char16_t end, std::vector<std::shared_ptr<World>> worlds)
    : index_(index), start_(start), end_(end), worlds_(std::move(worlds)) {
    std::string levelIds;
    for (const auto& world : worlds_) {
        for (const auto& level : world->Levels) {
            if (!levelIds.empty()) levelIds += ",";
            levelIds += level->Id;
            levels_.try_emplace(level->Id, level);  // the first level of an Id wins
        }
    }
    Debug::Log("[Universe] ctor(index=" + std::to_string(index_) + ", start=" + LetterText(start_) +
               ", end=" + LetterText(end_) + ", worlds=[" + JoinIds(worlds_, ",") + ")]");
    Debug::Log("[Universe] ctor => levels=[" + levelIds + "]");
}

// The index answers first; the scan then finds a level added or given another Id after the
// constructor ran. Null when neither has it.
std::shared_ptr<Level> Universe::GetLevel(std::string_view levelId) const {
    if (auto it = levels_.find(std::string(levelId)); it != levels_.end()) return it->second;
    for (const auto& world : worlds_) {
        for (const auto& level : world->Levels) {
            if (level->Id == levelId) return level;
        }
    }
    return nullptr;
}

// Scans in world order, so the first of two worlds with one Id wins; null when none matches.
std::shared_ptr<World> Universe::GetWorld(std::string_view id) const {
    for (const auto& world : worlds_) {
        if (world->Id == id) return world;
    }
    return nullptr;
}

std::string Universe::ToString() const {
    return "[Universe]: [" + std::to_string(index_) + " " + LetterText(start_) + "-" + LetterText(end_) +
           "] Worlds: " + JoinIds(worlds_, " ");
}

}  // namespace Vexo
