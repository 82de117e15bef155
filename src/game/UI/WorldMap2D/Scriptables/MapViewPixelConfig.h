#pragma once

#include <tuple>

#include "engine/core/Vector2Int.h"
#include "engine/data/Fields.h"
#include "engine/scene/Math.h"

namespace Vexo {

// The map's pixel coordinate system, shared by the fragment art, the markers and the camera.
// A point of a fragment's art counts px from the map's left edge and py downward; fragment i
// is centred at height i * H, so its top edge is the line (i + 0.5) * H.
class MapViewPixelConfig {
public:
    int fragmentPixelHeight = 760;
    int borderPixelHeight = 16;
    int mapPixelWidth = 1024;
    float pixelsPerUnit = 100.0f;

    int FragmentPixelHeight() const { return fragmentPixelHeight; }
    int BorderPixelHeight() const { return borderPixelHeight; }
    int MapPixelWidth() const { return mapPixelWidth; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // Main, unique and filler decorations of world `index`: measured from its top edge.
    Engine::Vector3 DecorPosition(int index, Vector2Int pixel) const;
    // Level and chest markers: measured from the line B above the top edge.
    Engine::Vector3 MarkerPosition(int index, Vector2Int pixel) const;
    // The layout nodes' children, relative to their node.
    Engine::Vector3 BackgroundPosition(int index) const;
    Engine::Vector3 BorderPosition(int index) const;
    Engine::Vector3 RoadPosition(int index) const;
    // The hand placement helper, which counts each fragment as B + H pixels high.
    Engine::Vector3 TranslatorPosition(int index, Engine::Vector2 pixel) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("fragmentPixelHeight", &MapViewPixelConfig::fragmentPixelHeight),
                               Engine::Field("borderPixelHeight", &MapViewPixelConfig::borderPixelHeight),
                               Engine::Field("mapPixelWidth", &MapViewPixelConfig::mapPixelWidth),
                               Engine::Field("pixelsPerUnit", &MapViewPixelConfig::pixelsPerUnit));
    }
};

}  // namespace Vexo
