#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// An orthographic camera: it shows 2 x orthographicSize scene units of height, centred on its
// position, over the whole screen. Screen points are pixels from the lower-left corner.
class Camera : public ComponentOf<Camera> {
public:
    static constexpr Kind ClassKind = KindCamera;
    static constexpr std::string_view Name = "Camera";

    // The first active and enabled camera of the loaded scenes, or nullptr.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    // Scene units to screen pixels, for the current Screen size.
    Affine2D WorldToScreenMatrix() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The z of the answer is the camera's own, as a 2D scene has no depth.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    Camera() = default;
    Camera(const Camera&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindCamera; }

private:
    float orthographicSize_ = 5.0f;
    Color background_ = Color::FromBytes(49, 77, 121);
};

}  // namespace Vexo::Engine
