#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/resources/Texture2D.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// A region of a texture drawn as one picture.
// - rect: the region in texture pixels, from the texture's top-left corner, y down;
// - pivot: the picture's origin as fractions of its size, from its lower-left corner;
// - pixelsPerUnit: texture pixels per scene unit (sprite renderers size themselves by it);
// - border: the unstretched margins (left, bottom, right, top) of a sliced image.
class Sprite {
public:
    struct Border {
        float left, bottom, right, top;
        bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    };

    // The whole texture when `rect` is empty. None without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = Vector2::Half(), float pixelsPerUnit = 100.0f,
                                          Border border = {0, 0, 0, 0});

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Border border)
        : texture_(std::move(texture)),
          rect_(rect),
          pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit),
          border_(border) {}

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Border GetBorder() const { return border_; }
    // Size in scene units.
    Vector2 UnitSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Border border_;
    std::string name_;
};

inline std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                              float pixelsPerUnit, Border border) {
    if (!texture) return nullptr;
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    // A region reaching outside the texture keeps only its part inside.
    const float x0 = std::max(0.0f, rect.x), y0 = std::max(0.0f, rect.y);
    const float x1 = std::min(tw, rect.x + rect.width), y1 = std::min(th, rect.y + rect.height);
    rect = x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{0, 0, tw, th};
    if (!(pixelsPerUnit > 0.0f)) pixelsPerUnit = 100.0f;
    auto sprite = std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    sprite->SetName(sprite->Texture()->Name());
    return sprite;
}

}  // namespace Vexo::Engine
