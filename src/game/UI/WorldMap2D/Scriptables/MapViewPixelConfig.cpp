/*
 * Turns pixel points of the fragment art into map units: x is measured from the map's centre, y is
 * flipped to point up, and both are divided by pixelsPerUnit, which must not be zero.
 */
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"

namespace Vexo {

namespace {
float F(int value) {
    return static_cast<float>(value);
}
float F(long long value) {
    return static_cast<float>(value);
}
}  // namespace

// With the default sizes, index 1 and pixel (0, 0) give x = (0 - 512) / 100 = -5.12 and y = (380 +
// 760 - 0) / 100 = 11.4.
Engine::Vector3 MapViewPixelConfig::DecorPosition(int index, Vector2Int pixel) const {
    const float w = F(mapPixelWidth), h = F(fragmentPixelHeight);
    // i * H is an integer product: wide, so no world count overflows it.
    const long long rows = static_cast<long long>(index) * fragmentPixelHeight;
    return {(F(pixel.x) - w / 2) / pixelsPerUnit, (h / 2 + F(rows) - F(pixel.y)) / pixelsPerUnit, 0.0f};
}

// The border height lifts a marker above a decoration at the same pixel: for index 0 and py 0 this
// gives 3.96, DecorPosition 3.80.
Engine::Vector3 MapViewPixelConfig::MarkerPosition(int index, Vector2Int pixel) const {
    const float w = F(mapPixelWidth), h = F(fragmentPixelHeight), b = F(borderPixelHeight);
    return {(F(pixel.x) - w / 2) / pixelsPerUnit, ((F(index) + 0.5f) * h + b - F(pixel.y)) / pixelsPerUnit,
            0.0f};
}

Engine::Vector3 MapViewPixelConfig::BackgroundPosition(int index) const {
    return {0.0f, F(index) * F(fragmentPixelHeight) / pixelsPerUnit, 0.0f};
}

Engine::Vector3 MapViewPixelConfig::BorderPosition(int index) const {
    const float h = F(fragmentPixelHeight), b = F(borderPixelHeight);
    return {0.0f, (b / 2 + (F(index) + 0.5f) * h) / pixelsPerUnit, 0.0f};
}

Engine::Vector3 MapViewPixelConfig::RoadPosition(int index) const {
    // B + i * H is an integer sum.
    const long long rows = borderPixelHeight + static_cast<long long>(index) * fragmentPixelHeight;
    return {0.0f, F(rows) / pixelsPerUnit, 0.0f};
}

// Agrees with MarkerPosition at index 1 only (11.56 for py 0); at index 2 it gives 19.32 against
// 19.16.
Engine::Vector3 MapViewPixelConfig::TranslatorPosition(int index, Engine::Vector2 pixel) const {
    const float w = F(mapPixelWidth), h = F(fragmentPixelHeight), b = F(borderPixelHeight);
    return {(pixel.x - w / 2) / pixelsPerUnit, (h / 2 + F(index) * (b + h) - pixel.y) / pixelsPerUnit, 0.0f};
}

}  // namespace Vexo
