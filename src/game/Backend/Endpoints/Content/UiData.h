/*
 * Plain record of a world's map art, with its JSON keys and a value comparison.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The map art of a downloaded world: image keys and scales the world views use.
struct UiData {
    // UpdateConfig::ReadUiDatas overwrites this with the identifier of the enclosing world, so a
    // value sent in the JSON does not survive there.
    std::string worldId;
    std::string background;
    std::string main_deco;
    std::string minor_deco;
    std::string filler_deco;
    float main_deco_scale = 0.0f;
    float minor_deco_scale = 0.0f;
    float filler_deco_upper_scale = 0.0f;
    float filler_deco_lower_scale = 0.0f;

    // Compares every member, worldId included, so equal art for two different worlds is unequal.
    // Scales are compared exactly, without a tolerance.
    bool operator==(const UiData&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("worldId", &UiData::worldId), Engine::Field("background", &UiData::background),
            Engine::Field("main_deco", &UiData::main_deco), Engine::Field("minor_deco", &UiData::minor_deco),
            Engine::Field("filler_deco", &UiData::filler_deco),
            Engine::Field("main_deco_scale", &UiData::main_deco_scale),
            Engine::Field("minor_deco_scale", &UiData::minor_deco_scale),
            Engine::Field("filler_deco_upper_scale", &UiData::filler_deco_upper_scale),
            Engine::Field("filler_deco_lower_scale", &UiData::filler_deco_lower_scale));
    }
};

}  // namespace Vexo
