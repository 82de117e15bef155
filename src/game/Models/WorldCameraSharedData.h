#pragma once

#include <utility>

namespace Vexo {

// The world-map camera to restore on the next visit.
struct WorldCameraSharedData {
    std::pair<float, float> CameraPosition{0.0f, 0.0f};
    float CameraScale = 0.0f;
    bool RestoreValues = false;

    void Clear() {
        CameraPosition = {0.0f, 0.0f};
        CameraScale = 0.0f;
        RestoreValues = false;
    }
};

}  // namespace Vexo
