/*
 * Holds four decoration scales, which either come from an asset through Fields() or are copied out
 * of a downloaded record by Create(). Readers can't tell the two sources apart.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/UiData.h"

namespace Vexo {

// The decoration scales of one world: shipped as an asset, or made from downloaded art.
class WorldViewData {
public:
    float decorMainScale = 1.0f;
    float decorUniqueScale = 1.0f;
    float decorFillerBigScale = 1.0f;
    float decorFillerSmallScale = 1.0f;

    float ScaleDecorMain() const { return decorMainScale; }
    float ScaleDecorUnique() const { return decorUniqueScale; }
    float GetScaleDecorFiller(bool isBig) const {
        return isBig ? decorFillerBigScale : decorFillerSmallScale;
    }

    // None for no record.
    static std::shared_ptr<WorldViewData> Create(const UiData* data) {
        // Null in, null out: the caller can pass a lookup result straight on, but must check the
        // pointer before reading a scale.
        if (data == nullptr) return nullptr;
        auto made = std::make_shared<WorldViewData>();
        made->decorMainScale = data->main_deco_scale;
        // The record's names differ from the ones here: minor is the unique decoration, upper the
        // big filler and lower the small one.
        made->decorUniqueScale = data->minor_deco_scale;
        made->decorFillerBigScale = data->filler_deco_upper_scale;
        made->decorFillerSmallScale = data->filler_deco_lower_scale;
        return made;
    }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("decorMainScale", &WorldViewData::decorMainScale),
                               Engine::Field("decorUniqueScale", &WorldViewData::decorUniqueScale),
                               Engine::Field("decorFillerBigScale", &WorldViewData::decorFillerBigScale),
                               Engine::Field("decorFillerSmallScale", &WorldViewData::decorFillerSmallScale));
    }
};

}  // namespace Vexo
