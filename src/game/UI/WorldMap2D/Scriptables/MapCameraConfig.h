#pragma once

#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// How the map camera pans, zooms and keeps to the map. Every value comes from the asset.
class MapCameraConfig {
public:
    struct MoveConfig {
        // Share of the last frame's movement kept on each coasting frame.
        float inertia01 = 0.0f;
        // A movement shorter than this, in speed-scaled pixels, stops.
        float minInertialSpeed = 0.0f;
        // Pan factor on the smoothed finger movement (pixel-seconds per frame).
        float speed = 0.0f;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("inertia01", &MoveConfig::inertia01),
                                   Engine::Field("minInertialSpeed", &MoveConfig::minInertialSpeed),
                                   Engine::Field("speed", &MoveConfig::speed));
        }
    };

    struct ZoomConfig {
        // The change of finger distance must exceed this, in pixels.
        float distanceMargin = 0.0f;
        // Both fingers must move faster than this, in pixels per second.
        float minPinchSpeed = 0.0f;
        // The smallest orthographic size, and the one the first sizing sets.
        float minSize = 0.0f;
        // Change of orthographic size per second of pinching.
        float speed = 0.0f;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("distanceMargin", &ZoomConfig::distanceMargin),
                                   Engine::Field("minPinchSpeed", &ZoomConfig::minPinchSpeed),
                                   Engine::Field("minSize", &ZoomConfig::minSize),
                                   Engine::Field("speed", &ZoomConfig::speed));
        }
    };

    struct ClampConfig {
        // Extra map pixels below the first world.
        int bottomPixelMargin = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("bottomPixelMargin", &ClampConfig::bottomPixelMargin));
        }
    };

    MoveConfig move;
    ZoomConfig zoom;
    ClampConfig clamp;

    const MoveConfig& Move() const { return move; }
    const ZoomConfig& Zoom() const { return zoom; }
    const ClampConfig& Clamp() const { return clamp; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("move", &MapCameraConfig::move),
                               Engine::Field("zoom", &MapCameraConfig::zoom),
                               Engine::Field("clamp", &MapCameraConfig::clamp));
    }
};

}  // namespace Vexo
