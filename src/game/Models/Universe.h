#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/Models/World.h"

namespace Vexo {

// One part of one universe: the worlds of one universe index whose letters lie in a range.
// Built by the catalogue and read-only afterwards.
class Universe {
public:
    Universe(int index, char16_t start, char16_t end, std::vector<std::shared_ptr<World>> worlds);

    int Index() const { return index_; }
    char16_t Start() const { return start_; }
    char16_t End() const { return end_; }
    const std::vector<std::shared_ptr<World>>& Worlds() const { return worlds_; }
    // Every level of the worlds by Id; the first in world order, then level order, wins.
    const std::unordered_map<std::string, std::shared_ptr<Level>>& Levels() const { return levels_; }

    std::shared_ptr<Level> GetLevel(std::string_view levelId) const;
    std::shared_ptr<World> GetWorld(std::string_view id) const;
    std::string ToString() const;

private:
    int index_;
    char16_t start_;
    char16_t end_;
    std::vector<std::shared_ptr<World>> worlds_;
    std::unordered_map<std::string, std::shared_ptr<Level>> levels_;
};

}  // namespace Vexo
