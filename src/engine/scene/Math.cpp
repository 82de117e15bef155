#include "engine/scene/Math.h"

namespace Vexo::Engine {

namespace {
constexpr float DegToRad = 0.017453292f;
constexpr float RadToDeg = 57.29578f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    // Applied z first, then x, then y.
    const float hx = degrees.x * 0.5f * DegToRad, hy = degrees.y * 0.5f * DegToRad,
                hz = degrees.z * 0.5f * DegToRad;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of FromEuler (y * x * z order).
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RadToDeg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * RadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

float Quaternion::EulerZ() const {
    if (x == 0.0f && y == 0.0f) return Wrap360(2.0f * std::atan2(z, w) * RadToDeg);
    return EulerAngles().z;
}

}  // namespace Vexo::Engine
