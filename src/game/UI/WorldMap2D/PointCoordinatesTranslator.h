#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"

namespace Vexo {

// A placement aid for authoring map art by hand: it puts its object at the map pixel
// `coordinates` of fragment `fragmentIndex`. It has no part in play: enabled in a running
// game, it switches itself off.
class PointCoordinatesTranslator final : public Engine::TemplateComponent<PointCoordinatesTranslator> {
public:
    static constexpr std::string_view Name = "PointCoordinatesTranslator";

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(PointCoordinatesTranslator, mapData, fragmentIndex, coordinates);
    }

    std::shared_ptr<MapViewPixelConfig> mapData;
    int fragmentIndex = 0;
    Engine::Vector2 coordinates;

    // What the authoring tools run on every update: the position from the coordinates.
    void Translate();

    void OnEnable() override { SetEnabled(false); }

    PointCoordinatesTranslator() = default;
    PointCoordinatesTranslator(const PointCoordinatesTranslator&) = default;
};

}  // namespace Vexo
