#include "engine/scene/Graphic.h"

#include <algorithm>

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

bool Graphic::ContainsScreenPoint(Vector2 point) const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr && rect->ContainsWorldPoint(point);
}

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(true); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

float Graphic::Brightness() {
    const auto material = MaterialForRendering();
    return material ? material->GetFloat(Material::ColorBrightness, 1.0f) : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !sprite_) return;
    rect->SetSizeWithCurrentAnchors(0, sprite_->TextureRect().width);
    rect->SetSizeWithCurrentAnchors(1, sprite_->TextureRect().height);
}

float Image::PreferredSize(int axis) const {
    if (!sprite_) return 0.0f;
    return axis == 0 ? sprite_->TextureRect().width : sprite_->TextureRect().height;
}

namespace {
void AddQuad(DrawList& out, const Texture2D* texture, Rect source, Rect local, const Affine2D& toWorld,
             Color color, bool flipX, bool flipY, float brightness) {
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    DrawItem& item = out.Add();
    item.texture = texture;
    item.source = source;
    item.local = local;
    item.toWorld = toWorld;
    item.color = color;
    item.flipX = flipX;
    item.flipY = flipY;
    item.brightness = brightness;
}
}  // namespace

void Image::Populate(DrawList& out, float groupAlpha) {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return;
    const Color color = DrawColor(groupAlpha);
    if (color.a <= 0.0f) return;
    Rect rect = rt->GetRect();
    const Affine2D toWorld = rt->LocalToWorld();
    const float brightness = Brightness();
    if (!sprite_) {
        AddQuad(out, nullptr, {}, rect, toWorld, color, false, false, brightness);
        return;
    }
    const Texture2D* texture = sprite_->Texture().get();
    const Rect src = sprite_->TextureRect();
    if (preserveAspect_ && src.width > 0 && src.height > 0) {
        const float aspect = src.width / src.height;
        if (rect.width / rect.height > aspect) {
            const float w = rect.height * aspect;
            rect.x += (rect.width - w) * rt->Pivot().x;
            rect.width = w;
        } else {
            const float h = rect.width / aspect;
            rect.y += (rect.height - h) * rt->Pivot().y;
            rect.height = h;
        }
    }
    const Sprite::Border b = sprite_->GetBorder();
    if (type_ != Type::Sliced || b.IsZero()) {
        AddQuad(out, texture, src, rect, toWorld, color, flipX_, flipY_, brightness);
        return;
    }
    // Nine pieces: corners unstretched, edges stretched along one axis, the middle along both.
    // Borders shrink together when the rect is smaller than they are.
    const float scaleX = std::min(1.0f, rect.width / std::max(1.0f, b.left + b.right));
    const float scaleY = std::min(1.0f, rect.height / std::max(1.0f, b.bottom + b.top));
    const float lx[4] = {rect.x, rect.x + b.left * scaleX, rect.x + rect.width - b.right * scaleX, rect.x + rect.width};
    const float ly[4] = {rect.y, rect.y + b.bottom * scaleY, rect.y + rect.height - b.top * scaleY,
                         rect.y + rect.height};
    // Texture rows run downwards: the bottom border is at the end of the region.
    const float sx[4] = {src.x, src.x + b.left, src.x + src.width - b.right, src.x + src.width};
    const float sy[4] = {src.y + src.height, src.y + src.height - b.bottom, src.y + b.top, src.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect local{lx[i], ly[j], lx[i + 1] - lx[i], ly[j + 1] - ly[j]};
            const Rect source{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
            if (source.width <= 0 || source.height <= 0) continue;
            AddQuad(out, texture, source, local, toWorld, color, false, false, brightness);
        }
}

}  // namespace Vexo::Engine
