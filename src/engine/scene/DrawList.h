#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace Vexo::Engine {

class Texture2D;

// A point of a drawn mesh, in world space; uv in texture pixels from the top-left corner.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// One thing to draw: a textured or plain quad placed by a matrix, or a triangle list.
struct DrawItem {
    const Texture2D* texture = nullptr;  // none: a plain colour
    Rect source{};                       // texture pixels, y down from the top-left corner
    Rect local{};                        // the quad, in the space that toWorld maps from
    Affine2D toWorld{};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float brightness = 1.0f;
    // A sliced sprite: these margins of the source (left, bottom, right, top, in texture
    // pixels) keep their size (times `sliceScale`) while the middle stretches.
    bool sliced = false;
    float slice[4] = {0, 0, 0, 0};
    float sliceScale = 1.0f;
    std::vector<DrawVertex> triangles;  // when not empty, drawn instead of the quad
};

// What graphics hand to the renderer each frame.
class DrawList {
public:
    DrawItem& Add() { return items_.emplace_back(); }
    void Clear() { items_.clear(); }
    const std::vector<DrawItem>& Items() const { return items_; }
    std::vector<DrawItem>& Items() { return items_; }

private:
    std::vector<DrawItem> items_;
};

}  // namespace Vexo::Engine
