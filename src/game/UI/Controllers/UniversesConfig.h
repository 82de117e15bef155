#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Math.h"

namespace Vexo {

class AppConfig;

// A colour of the universe screen as the asset stores it: 8 bits per channel.
struct Color32 {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;

    Engine::Color ToColor() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("r", &Color32::r), Engine::Field("g", &Color32::g),
                               Engine::Field("b", &Color32::b), Engine::Field("a", &Color32::a));
    }
};

// The look of the universe-selection screen for each universe: its name and ribbon colours.
// The shown universes come from the catalogue; an index past the asset's list takes its entry
// again, round the list, with a number after the name.
class UniversesConfig {
public:
    static inline bool IsDebugging = false;
    static constexpr std::string_view TypeName = "UniversesConfig";

    struct BaseData {
        std::string universeName;
        Color32 universeNameColor;
        Color32 ribbonColorMain;
        Color32 ribbonColorFold;
        Color32 ribbonColorEnds;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("universeName", &BaseData::universeName),
                                   Engine::Field("universeNameColor", &BaseData::universeNameColor),
                                   Engine::Field("ribbonColorMain", &BaseData::ribbonColorMain),
                                   Engine::Field("ribbonColorFold", &BaseData::ribbonColorFold),
                                   Engine::Field("ribbonColorEnds", &BaseData::ribbonColorEnds));
        }
    };

    static inline const std::array<std::string, 3> defaultStartLetters{"A", "I", "P"};
    static inline const std::array<std::string, 3> defaultFinishLetters{"H", "O", "Z"};

    // One shown universe: its look, its number on screen and which of its three parts exist.
    struct Data : BaseData {
        int universeNumber = 0;
        std::array<bool, 3> hasPart{};
        std::array<std::string, 3> startLetterForParts = defaultStartLetters;
        std::array<std::string, 3> finishLetterForParts = defaultFinishLetters;

        Data() = default;
        explicit Data(const BaseData& base) : BaseData(base) {}

        // The first and last letters of a part; two zero characters for a part the universe
        // lacks. A part outside 0-2 throws std::out_of_range.
        std::pair<char16_t, char16_t> GetChars(int part) const;
        std::string ToJson() const;
    };

    std::vector<BaseData> universeDatas;

    // One entry per distinct universe index of the catalogue, in order of first appearance.
    // Throws std::logic_error when the asset lists no universe at all.
    std::vector<Data> GetDatas(AppConfig& appConfig) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("universeDatas", &UniversesConfig::universeDatas));
    }
};

}  // namespace Vexo
