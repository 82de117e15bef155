/*
 * Holds a text's settings and refreshes its cached results lazily. Setters call MarkDirty only on
 * a real change, and the getters, Layout and Populate go through Rebuild, which returns early
 * while nothing relevant has changed.
 */
#include "engine/scene/Text.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

// Copies the settings only; cached results and what they were built for start from their defaults.
Text::Text(const Text& other)
    : ComponentOf(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      style_(other.style_),
      alignment_(other.alignment_),
      wordWrapping_(other.wordWrapping_),
      richText_(other.richText_),
      lineSpacing_(other.lineSpacing_) {}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Text::SetFontSize(float size) {
    // Written as a negation so that NaN also becomes 1, along with zero and negative sizes.
    if (!(size > 0.0f)) size = 1.0f;
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkDirty();
}

void Text::SetStyle(std::uint8_t style) {
    if (style == style_) return;
    style_ = style;
    MarkDirty();
}

void Text::SetAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    MarkDirty();
}

void Text::SetWordWrapping(bool wrap) {
    if (wrap == wordWrapping_) return;
    wordWrapping_ = wrap;
    MarkDirty();
}

void Text::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    MarkDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    MarkDirty();
}

float Text::CurrentScale() const {
    const float s = GetTransform().LossyScale().y;
    // A zero or negative vertical scale counts as 1.
    return s > 0.0f ? s : 1.0f;
}

void Text::ForceMeshUpdate() { Rebuild(true); }

const TextInfo& Text::GetTextInfo() {
    Rebuild(false);
    return info_;
}

void Text::UpdateVertexData() { verticesEdited_ = true; }

Rect Text::TextBounds() {
    Rebuild(false);
    return bounds_;
}

float Text::PreferredWidth() {
    Rebuild(false);
    return unwrappedWidth_;
}

float Text::PreferredHeight() {
    Rebuild(false);
    return wrappedHeight_;
}

float Text::PreferredSize(int axis) const {
    // The lazy rebuild changes the caches, hence the cast. Axis 0 is the width, any other value
    // the height.
    auto* self = const_cast<Text*>(this);
    return axis == 0 ? self->PreferredWidth() : self->PreferredHeight();
}

void Text::Layout() { Rebuild(false); }

void Text::Rebuild(bool force) {
    const RectTransform* rt = GetRectTransform();
    const Vector2 size = rt != nullptr ? rt->Size() : Vector2{};
    const float scale = CurrentScale();
    // Scale and size change through the transform without passing a setter here, so they are
    // compared with the values of the last rebuild.
    if (!force && !dirty_ && scale == builtScale_ && size == builtSize_) return;
    dirty_ = false;
    builtScale_ = scale;
    builtSize_ = size;
    // A rebuild discards vertex edits announced by UpdateVertexData; the early return above keeps
    // them.
    verticesEdited_ = false;
    info_ = {};
    bounds_ = {};
}

void Text::Populate(DrawList&, float) { Rebuild(false); }

}  // namespace Vexo::Engine
