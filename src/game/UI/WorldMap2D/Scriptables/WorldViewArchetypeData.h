#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/data/Fields.h"

namespace Vexo {

// One filler decoration of a fragment: where it stands, which of the two sizes it takes and
// whether it is drawn mirrored.
struct FillerDecorData {
    Vector2Int position;
    bool isBig = false;
    bool isMirrored = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("position", &FillerDecorData::position),
                               Engine::Field("isBig", &FillerDecorData::isBig),
                               Engine::Field("isMirrored", &FillerDecorData::isMirrored));
    }
};

// The layout of one fragment in map pixels: its level markers in level order, its two main
// decorations ([0] the main one, [1] the unique one), its fillers and its chest.
class WorldViewArchetypeData {
public:
    std::vector<Vector2Int> levelPositions;
    std::vector<Vector2Int> mainDecorPositions;
    std::vector<FillerDecorData> fillerDecorDatas;
    Vector2Int chestPosition;

    // Throw std::out_of_range past the stored points.
    Vector2Int GetLevelPosition(int index) const { return levelPositions.at(Index(index)); }
    Vector2Int GetMainDecorPosition(int index) const { return mainDecorPositions.at(Index(index)); }
    Vector2Int GetChestPosition() const { return chestPosition; }
    std::span<const FillerDecorData> FillerDecorDatas() const { return fillerDecorDatas; }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("levelPositions", &WorldViewArchetypeData::levelPositions),
            Engine::Field("mainDecorPositions", &WorldViewArchetypeData::mainDecorPositions),
            Engine::Field("fillerDecorDatas", &WorldViewArchetypeData::fillerDecorDatas),
            Engine::Field("chestPosition", &WorldViewArchetypeData::chestPosition));
    }

private:
    // A negative index reaches no point (and never wraps to a huge one by accident).
    static std::size_t Index(int index) {
        return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
    }
};

}  // namespace Vexo
