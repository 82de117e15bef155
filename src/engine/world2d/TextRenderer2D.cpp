/*
 * Turns a string into one white texture and hands it out as a single tinted quad. The setters only
 * raise dirty_ on a real change, and the costly rasterising waits for Populate, so several changes
 * between two draws cost one Rebuild.
 */
#include "engine/world2d/TextRenderer2D.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/resources/FontLibrary.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Vexo::Engine {

// Leaves texture_ and dirty_ at their defaults, null and true, so the first Populate of the copy
// runs Rebuild instead of sharing the source's texture.
TextRenderer2D::TextRenderer2D(const TextRenderer2D& other)
    : ComponentOf(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      bold_(other.bold_),
      color_(other.color_),
      pixelsPerUnit_(other.pixelsPerUnit_) {}

void TextRenderer2D::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextRenderer2D::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void TextRenderer2D::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    dirty_ = true;
}

void TextRenderer2D::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    dirty_ = true;
}

void TextRenderer2D::Rebuild() {
    dirty_ = false;
    // Dropped before the early returns, so empty text or a missing font draws nothing rather than
    // the previous text.
    texture_.reset();
    if (text_.empty()) return;
    TTF_Font* font = FontLibrary::Shared().Get(fontSize_, bold_ ? FontStyleBold : FontStyleNormal);
    if (font == nullptr) return;
    // White glyphs, tinted when drawn.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255});
    texture_ = Texture2D::FromSurface(surface, "Text:" + text_);
}

void TextRenderer2D::Populate(DrawList& out) {
    if (dirty_) Rebuild();
    if (!texture_ || color_.a <= 0.0f) return;
    // At 100 pixels per unit, a 200 by 50 pixel texture measures 2 by 0.5 units and its local rect
    // starts at (-1, -0.25).
    const float w = static_cast<float>(texture_->Width()) / pixelsPerUnit_;
    const float h = static_cast<float>(texture_->Height()) / pixelsPerUnit_;
    DrawItem& item = out.Add();
    item.texture = texture_.get();
    item.source = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    item.local = {-w / 2, -h / 2, w, h};
    item.toWorld = GetTransform().LocalToWorld();
    item.color = color_;
}

}  // namespace Vexo::Engine
