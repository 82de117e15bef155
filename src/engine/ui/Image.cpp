/*
 * Turns a sprite or a plain colour into draw items for the renderer. Populate works out the rect,
 * colour and brightness, then takes one of four paths: a plain quad, two half quads, one stretched
 * quad or one quad with slice borders. The items hold a raw texture pointer, while the image keeps
 * the sprite through a shared pointer.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !sprite_) return;
    rect->SetSizeWithCurrentAnchors(0, sprite_->TextureRect().width);
    rect->SetSizeWithCurrentAnchors(1, sprite_->TextureRect().height);
}

float Image::PreferredSize(int axis) const {
    // Zero counts as an answer in the layout, unlike a negative value, so an image without a
    // sprite asks for no room.
    if (!sprite_) return 0.0f;
    return axis == 0 ? sprite_->TextureRect().width : sprite_->TextureRect().height;
}

namespace {
DrawItem* AddQuad(DrawList& out, const Texture2D* texture, Rect source, Rect local, const Affine2D& toWorld,
                  Color color, bool flipX, bool flipY, float brightness) {
    // An empty rect adds no item, so callers that go on to fill in the item must check for null.
    if (local.width <= 0.0f || local.height <= 0.0f) return nullptr;
    DrawItem& item = out.Add();
    item.texture = texture;
    item.source = source;
    item.local = local;
    item.toWorld = toWorld;
    item.color = color;
    item.flipX = flipX;
    item.flipY = flipY;
    item.brightness = brightness;
    return &item;
}
}  // namespace

void Image::Populate(DrawList& out, float groupAlpha) {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return;
    const Color color = DrawColor(groupAlpha);
    // A fully transparent image adds nothing to the list.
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
        // Shrinks one side so that the sprite fits inside the rect, and the pivot decides where
        // the freed room goes. A 64 by 32 sprite has aspect 2; in a 100 by 100 rect its height
        // becomes 50, and with a pivot of 0.5 it starts 25 further up.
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
    const auto material = MaterialForRendering();
    // Having the property on the material is what selects this path. Sliced images skip it even
    // then, because their borders need the single item built at the end.
    if (type_ != Type::Sliced && material && material->HasProperty(Material::Color2Brightness)) {
        // A two-part picture (the logo): the left half brightened by one factor, the right by the other.
        const float second = material->GetFloat(Material::Color2Brightness, 1.0f);
        const float halfW = rect.width * 0.5f, halfSrc = src.width * 0.5f;
        const Rect left{rect.x, rect.y, halfW, rect.height},
            right{rect.x + halfW, rect.y, halfW, rect.height};
        const Rect srcLeft{src.x, src.y, halfSrc, src.height},
            srcRight{src.x + halfSrc, src.y, halfSrc, src.height};
        // Mirrored, the source's left half lands on the right.
        AddQuad(out, texture, flipX_ ? srcRight : srcLeft, left, toWorld, color, flipX_, flipY_, brightness);
        // The brightness factors belong to the sides of the rect, not to the halves of the sprite:
        // mirroring swaps the source halves, but the right side still gets the second factor.
        AddQuad(out, texture, flipX_ ? srcLeft : srcRight, right, toWorld, color, flipX_, flipY_, second);
        return;
    }
    // A sliced image whose sprite has no borders has nothing to keep unstretched, so it is drawn
    // as a simple one.
    if (type_ != Type::Sliced || b.IsZero()) {
        AddQuad(out, texture, src, rect, toWorld, color, flipX_, flipY_, brightness);
        return;
    }
    // One item: the renderer cuts the nine pieces (and keeps the result for the next frames).
    if (DrawItem* item = AddQuad(out, texture, src, rect, toWorld, color, flipX_, flipY_, brightness)) {
        item->sliced = true;
        // The slice order is left, bottom, right, top.
        item->slice[0] = b.left;
        item->slice[1] = b.bottom;
        item->slice[2] = b.right;
        item->slice[3] = b.top;
    }
}

}  // namespace Vexo::Engine
