/*
 * Turns a string into a texture plus a quad for each visible character, and does that work again
 * only when an input changed or a caller forces it. Rebuild runs the stages in a fixed order,
 * parse, wrap, lay out, align, mesh and paint, each relying on fields the earlier ones filled. The
 * stages count in pixels with y down; BlockToLocal converts to the rect's local units with y up.
 * Populate draws the texture as one quad, or glyph by glyph once UpdateVertexData has marked the
 * vertices as edited. The measuring getters rebuild first, so they answer for the current text.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/resources/FontLibrary.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"

namespace Vexo::Engine {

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
    // Like the other setters, returns early on an equal value, so assigning the same text every
    // frame costs no rebuild.
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Text::SetFontSize(float size) {
    // The negated test also catches NaN, which would otherwise differ from itself and mark the
    // text dirty on each call.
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
    // The canvas scale, not the text's own: a pulsing text stretches its pixels instead of
    // rendering them again every frame.
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>(true);
    const float s = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // Rebuild and Populate divide by the scale, so zero or a negative value falls back to 1.
    return s > 0.0f ? s : 1.0f;
}

void Text::ForceMeshUpdate() {
    Rebuild(true);
}

const TextInfo& Text::GetTextInfo() {
    Rebuild(false);
    return info_;
}

void Text::UpdateVertexData() {
    // Holds until the next rebuild, which clears the flag and replaces the vertices, edits
    // included.
    verticesEdited_ = true;
}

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
    // Measuring may have to rebuild the cached layout, which a const method could not do
    // otherwise.
    auto* self = const_cast<Text*>(this);
    return axis == 0 ? self->PreferredWidth() : self->PreferredHeight();
}

void Text::Layout() {
    Rebuild(false);
}

namespace {

// Blanks get no quad, never trigger a wrap and do not count in a line's width when they trail it.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u202F' ||
           c == U'\u2060';
}

// A blank where a line may end. The no-break spaces and the word joiner keep their neighbours
// together: French sets them before « ! ? : ; % » so that no line starts with the mark alone.
bool IsBreakPoint(char32_t c) {
    return IsBlank(c) && c != U'\u00A0' && c != U'\u202F' && c != U'\u2060';
}

// ParseGlyphs fills everything except x. LayOutLines sets x and resets the advance of each line's
// first glyph, since a wrap can separate it from the glyph it was kerned with.
struct LaidGlyph {
    char32_t ch = 0;
    TTF_Font* font = nullptr;
    Color color;
    std::uint8_t style = 0;
    float pointSize = 0;
    FontLibrary::GlyphMetrics m;
    bool hasGlyph = false;
    float advance = 0;  // including the kerning with the previous glyph of the line
    float x = 0;        // pen position in the line, pixels
};

// The range is half open, and consecutive lines cover all glyphs without a gap. Descent is zero or
// negative, as it is measured upwards from the baseline.
struct LaidLine {
    std::size_t begin = 0, end = 0;  // glyph range, with the blank or break that ends it
    float width = 0;
    int ascent = 0, descent = 0, skip = 0;
    float offsetX = 0;
    float baseline = 0;  // pixels from the top of the block
};

// Straight-alpha "over" of a white glyph tinted by `color` onto `dst` at (x, y).
void BlendGlyph(SDL_Surface* dst, SDL_Surface* src, int x, int y, Color color) {
    const int r = static_cast<int>(color.r * 255.0f + 0.5f), g = static_cast<int>(color.g * 255.0f + 0.5f),
              b = static_cast<int>(color.b * 255.0f + 0.5f);
    const float ca = std::clamp(color.a, 0.0f, 1.0f);
    for (int sy = 0; sy < src->h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* srow = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch);
        auto* drow =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            const float sa = static_cast<float>(srow[sx] >> 24) / 255.0f * ca;
            // Skipping empty pixels also keeps oa above zero, which the division in mix needs.
            if (sa <= 0.0f) continue;
            const std::uint32_t d = drow[dx];
            const float da = static_cast<float>(d >> 24) / 255.0f;
            // Colours are stored unmultiplied, hence the division by oa: half coverage on a
            // transparent pixel gives alpha 0.5 and the full tint colour, not a darkened one.
            const float oa = sa + da * (1.0f - sa);
            const auto mix = [&](int s, int shift) {
                const float dv = static_cast<float>((d >> shift) & 0xFF);
                return static_cast<std::uint32_t>(
                    std::clamp((s * sa + dv * da * (1.0f - sa)) / oa, 0.0f, 255.0f) + 0.5f);
            };
            drow[dx] = (static_cast<std::uint32_t>(oa * 255.0f + 0.5f) << 24) | (mix(r, 16) << 16) |
                       (mix(g, 8) << 8) | mix(b, 0);
        }
    }
}

// Parse: the runs of the rich text as glyphs of their fonts, each advance kerned with the
// glyph before it in the same font. None when a font cannot be had (nothing can be drawn).
std::optional<std::vector<LaidGlyph>> ParseGlyphs(FontLibrary& fonts, const std::vector<RichTextRun>& runs,
                                                  float fontSize, float scale) {
    std::vector<LaidGlyph> glyphs;
    for (const auto& run : runs) {
        // An absolute size wins over the factor. A font size of 20 with a factor of 1.5 gives 30
        // points, rendered at 60 pixels when the scale is 2.
        const float points = run.absoluteSize > 0.0f ? run.absoluteSize : fontSize * run.sizeFactor;
        // Clamped before the cast: a wild size must not overflow the integer.
        const float pixels = points * scale;
        // Written so that NaN fails the comparison and becomes 1 as well.
        const float clamped = pixels >= 1.0f ? std::min(pixels, 1000.0f) : 1.0f;
        TTF_Font* font = fonts.Get(static_cast<int>(std::nearbyint(clamped)), run.style);
        if (font == nullptr) return std::nullopt;
        for (char32_t ch : DecodeUtf8(run.text)) {
            // Dropped so that a carriage return followed by a line feed counts as one break.
            if (ch == U'\r') continue;
            LaidGlyph g;
            g.ch = ch;
            g.font = font;
            g.color = run.color;
            g.style = run.style;
            g.pointSize = points;
            if (ch != U'\n') {
                g.hasGlyph = fonts.Glyph(font, ch, g.m);
                // The assignment runs only when the question mark was found and is itself true. It
                // records the replacement, so kerning and the later surface lookup use the
                // character that is really drawn.
                if (!g.hasGlyph) g.hasGlyph = fonts.Glyph(font, U'?', g.m) && (g.ch = U'?');
            }
            glyphs.push_back(g);
        }
    }
    // A second pass, after the replacements, so that each pair is kerned by its final characters.
    // Glyphs in different fonts, or just after a line break, are not kerned.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        LaidGlyph& g = glyphs[i];
        g.advance = static_cast<float>(g.m.advance);
        if (i > 0 && glyphs[i - 1].font == g.font && glyphs[i - 1].ch != U'\n')
            g.advance += static_cast<float>(fonts.Kerning(g.font, glyphs[i - 1].ch, g.ch));
    }
    return glyphs;
}

struct WrappedLines {
    std::vector<LaidLine> lines;
    float unwrappedWidth = 0;  // the widest line between hard breaks, pixels
};

// Wrap: hard breaks always, soft breaks at the last blank before `limit` (pixels; 0 for no
// wrapping), or inside a word that alone is wider than the line.
WrappedLines WrapLines(const std::vector<LaidGlyph>& glyphs, float limit) {
    WrappedLines out;
    const auto closeLine = [&](std::size_t begin, std::size_t end) {
        LaidLine line;
        line.begin = begin;
        line.end = end;
        out.lines.push_back(line);
    };
    std::size_t lineStart = 0;
    std::size_t lastBlank = std::string::npos;
    float pen = 0, hardWidth = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const LaidGlyph& g = glyphs[i];
        if (g.ch == U'\n') {
            out.unwrappedWidth = std::max(out.unwrappedWidth, hardWidth);
            hardWidth = 0;
            closeLine(lineStart, i + 1);  // the break belongs to the line it ends
            lineStart = i + 1;
            lastBlank = std::string::npos;
            pen = 0;
            continue;
        }
        // Soft wraps do not reset this sum, so it gives the width the text would need without
        // wrapping, trailing blanks included.
        hardWidth += g.advance;
        // With glyphs 10 wide and a limit of 50, "abc defg" overflows at the "e": the line closes
        // after the blank, the next one starts at "d", and pen restarts at 10. Requiring i >
        // lineStart gives each soft-wrapped line at least one glyph, even under a tiny limit. The
        // 0.01 absorbs rounding, so text laid out at its own measured width does not wrap.
        if (limit > 0.0f && !IsBlank(g.ch) && i > lineStart && pen + g.advance > limit + 0.01f) {
            if (lastBlank != std::string::npos && lastBlank > lineStart) {
                closeLine(lineStart, lastBlank + 1);
                lineStart = lastBlank + 1;
            } else {
                closeLine(lineStart, i);
                lineStart = i;
            }
            lastBlank = std::string::npos;
            pen = 0;
            // The glyphs already passed since the new line start move down with it, so their
            // advances are counted again.
            for (std::size_t k = lineStart; k < i; ++k) pen += glyphs[k].advance;
        }
        if (IsBreakPoint(g.ch)) lastBlank = i;
        pen += g.advance;
    }
    out.unwrappedWidth = std::max(out.unwrappedWidth, hardWidth);
    // Closes the last line even when it is empty: "a" followed by a line break gives the ranges
    // 0..2 and 2..2.
    closeLine(lineStart, glyphs.size());
    return out;
}

// Lay out: pen positions, line widths, line metrics and baselines (pixels from the top of the
// block). Returns the block's height in pixels.
float LayOutLines(FontLibrary& fonts, std::vector<LaidGlyph>& glyphs, std::vector<LaidLine>& lines,
                  float spacingPx) {
    // Needs at least one glyph; Rebuild returns before this call when there are none.
    const FontLibrary::FontMetrics baseMetrics = fonts.Metrics(glyphs.front().font);
    float blockHeight = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        LaidLine& line = lines[l];
        float x = 0, width = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            LaidGlyph& g = glyphs[i];
            if (i == line.begin) g.advance = static_cast<float>(g.m.advance);  // no kerning across a break
            g.x = x;
            x += g.advance;
            // Stops at the last glyph that is not blank, so trailing blanks do not shift centred
            // or right-aligned lines.
            if (!IsBlank(g.ch)) width = x;
            const auto fm = fonts.Metrics(g.font);
            line.ascent = std::max(line.ascent, fm.ascent);
            line.descent = std::min(line.descent, fm.descent);
            line.skip = std::max(line.skip, fm.lineSkip);
        }
        // A line without glyphs, such as the one after a final line break, takes the metrics of
        // the text's first font and so keeps its height.
        if (line.skip == 0) {
            line.ascent = baseMetrics.ascent;
            line.descent = baseMetrics.descent;
            line.skip = baseMetrics.lineSkip;
        }
        line.width = width;
        // With an ascent of 20, a skip of 30 and a spacing of 4, the baselines fall at 20, 54 and
        // 88. A descent of -6 then makes the block 94 high.
        line.baseline =
            l == 0 ? static_cast<float>(line.ascent) : lines[l - 1].baseline + line.skip + spacingPx;
        blockHeight = line.baseline - static_cast<float>(line.descent);
    }
    return blockHeight;
}

// Alignment inside the rect (pixels from its top-left corner): sets each line's offset and
// returns the block's.
float AlignLines(std::vector<LaidLine>& lines, TextAlignment alignment, float rectW, float rectH,
                 float blockHeight) {
    // Relies on the enum running through three columns for each of three rows: value 5 gives
    // column 2 and row 1, right-aligned in the middle. A block taller than the rect gets a
    // negative offset and, when centred, spills evenly over both edges.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float offsetY = row == 0 ? 0.0f : (row == 1 ? (rectH - blockHeight) * 0.5f : rectH - blockHeight);
    for (auto& line : lines)
        line.offsetX = column == 0 ? 0.0f : (column == 1 ? (rectW - line.width) * 0.5f : rectW - line.width);
    return offsetY;
}

// From block pixels (y down from the block's aligned top) to the rect's local space.
struct BlockToLocal {
    Rect rect;
    float scale;
    float offsetY;
    Vector2 operator()(float px, float py) const {
        // Flips y: in a rect from 0 to 50 at scale 2, a point 20 pixels down lands at 50 - 10 =
        // 40.
        return Vector2{rect.x + px / scale, rect.y + rect.height - (py + offsetY) / scale};
    }
};

struct GlyphBlit {
    SDL_Surface* surface;
    int x, y;
    Color color;
};

struct VisibleGlyph {
    float left, top, right, bottom;  // pixels, block space
};

struct GlyphMesh {
    TextInfo info;
    Rect bounds{};
    std::vector<GlyphBlit> blits;
    std::vector<VisibleGlyph> visible;
    // Start values for the running minimum and maximum; they mean something only once there is a
    // blit, so Rebuild checks for one before painting.
    int inkMinX = INT32_MAX, inkMinY = INT32_MAX, inkMaxX = INT32_MIN, inkMaxY = INT32_MIN;
};

// Mesh: every character's info and the quad of each visible one, the block's bounds, and where
// each visible glyph's pixels land with the ink bounds they cover.
GlyphMesh MeshGlyphs(FontLibrary& fonts, const std::vector<LaidGlyph>& glyphs,
                     const std::vector<LaidLine>& lines, const BlockToLocal& toLocal) {
    GlyphMesh mesh;
    mesh.info.meshInfo.resize(1);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LaidLine& line = lines[l];
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const LaidGlyph& g = glyphs[i];
            TextCharInfo info;
            info.character = g.ch;
            info.lineNumber = static_cast<int>(l);
            info.pointSize = g.pointSize;
            info.color = g.color;
            info.style = g.style;
            const float penX = line.offsetX + g.x;
            const float left = penX + static_cast<float>(g.m.minX),
                        right = penX + static_cast<float>(g.m.maxX);
            const float top = line.baseline - static_cast<float>(g.m.maxY),
                        bottom = line.baseline - static_cast<float>(g.m.minY);
            info.baseLine = toLocal(0, line.baseline).y;
            info.bottomLeft = toLocal(left, bottom);
            info.topLeft = toLocal(left, top);
            info.topRight = toLocal(right, top);
            info.bottomRight = toLocal(right, bottom);
            info.isVisible = g.hasGlyph && !IsBlank(g.ch);
            if (info.isVisible) {
                SDL_Surface* surface = fonts.GlyphSurface(g.font, g.ch);
                if (surface != nullptr) {
                    // The glyph's surface begins at the pen, or further left by the overhang when
                    // minX is negative: a pen at 10.6 with minX -3 gives 7. Vertically the surface
                    // starts one font ascent above the baseline.
                    const int bx = static_cast<int>(std::floor(penX)) - std::max(0, -g.m.minX);
                    const int by = static_cast<int>(std::floor(line.baseline)) - fonts.Metrics(g.font).ascent;
                    mesh.blits.push_back({surface, bx, by, g.color});
                    mesh.inkMinX = std::min(mesh.inkMinX, bx);
                    mesh.inkMinY = std::min(mesh.inkMinY, by);
                    mesh.inkMaxX = std::max(mesh.inkMaxX, bx + surface->w);
                    mesh.inkMaxY = std::max(mesh.inkMaxY, by + surface->h);
                }
                // The index of the first of four vertices, pushed as bottom left, top left, top
                // right, bottom right. Populate builds its texture coordinates in the same order,
                // so the two must change together.
                info.vertexIndex = static_cast<int>(mesh.info.meshInfo[0].vertices.size());
                auto& v = mesh.info.meshInfo[0].vertices;
                v.push_back(info.bottomLeft);
                v.push_back(info.topLeft);
                v.push_back(info.topRight);
                v.push_back(info.bottomRight);
                mesh.visible.push_back({left, top, right, bottom});
                const Rect box = Rect::MinMax(info.bottomLeft, info.topRight);
                Rect& bounds = mesh.bounds;
                // The first box replaces the empty bounds; merging with them would stretch the
                // result to the local origin.
                bounds = bounds.width <= 0 && bounds.height <= 0
                             ? box
                             : Rect::MinMax({std::min(bounds.x, box.x), std::min(bounds.y, box.y)},
                                            {std::max(bounds.Max().x, box.Max().x),
                                             std::max(bounds.Max().y, box.Max().y)});
            }
            // Blanks and line breaks get an entry too, while tags and carriage returns do not, so
            // an index here is not an index into the source string.
            mesh.info.characterInfo.push_back(info);
        }
    }
    mesh.info.characterCount = static_cast<int>(mesh.info.characterInfo.size());
    mesh.info.lineCount = static_cast<int>(lines.size());
    return mesh;
}

// The glyphs painted over one surface covering their ink, or nullptr when SDL cannot make it.
SDL_Surface* PaintGlyphs(const GlyphMesh& mesh) {
    const int w = mesh.inkMaxX - mesh.inkMinX, h = mesh.inkMaxY - mesh.inkMinY;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    // Starts fully transparent, as BlendGlyph mixes each glyph with what is already there.
    SDL_FillRect(surface, nullptr, 0);
    SDL_LockSurface(surface);
    for (const GlyphBlit& b : mesh.blits)
        BlendGlyph(surface, b.surface, b.x - mesh.inkMinX, b.y - mesh.inkMinY, b.color);
    SDL_UnlockSurface(surface);
    return surface;
}

}  // namespace

void Text::Rebuild(bool force) {
    const RectTransform* rt = GetRectTransform();
    const Rect rect = rt != nullptr ? rt->GetRect() : Rect{};
    const float scale = CurrentScale();
    // The text's own alpha stays out of the texture and is applied in Populate, so fading the text
    // does not rebuild it.
    const Color opaque = GetColor().WithAlpha(1.0f);
    if (!force && !dirty_ && scale == builtScale_ && rect.Size() == builtSize_ && opaque == builtColor_)
        return;
    dirty_ = false;
    builtScale_ = scale;
    builtSize_ = rect.Size();
    builtColor_ = opaque;
    verticesEdited_ = false;
    // The old results go before anything can fail, so an early return leaves them empty rather
    // than stale.
    info_ = {};
    info_.meshInfo.resize(1);
    bounds_ = {};
    glyphSources_.clear();
    texture_.reset();
    unwrappedWidth_ = 0;
    wrappedHeight_ = 0;

    FontLibrary& fonts = FontLibrary::Shared();
    auto parsed = ParseGlyphs(fonts, ParseRichText(text_, opaque, style_, richText_), fontSize_, scale);
    if (!parsed) return;
    std::vector<LaidGlyph>& glyphs = *parsed;
    if (glyphs.empty()) {
        ++renderCount_;
        return;
    }

    // Wrapping is also off while the rect has no width; otherwise each glyph would end up on a
    // line of its own.
    const float limit = wordWrapping_ && rect.width > 0.0f ? rect.width * scale : 0.0f;
    WrappedLines wrapped = WrapLines(glyphs, limit);
    std::vector<LaidLine>& lines = wrapped.lines;
    const float blockHeight = LayOutLines(fonts, glyphs, lines, lineSpacing_ * scale);
    unwrappedWidth_ = wrapped.unwrappedWidth / scale;
    wrappedHeight_ = blockHeight / scale;
    const float offsetY = AlignLines(lines, alignment_, rect.width * scale, rect.height * scale, blockHeight);

    GlyphMesh mesh = MeshGlyphs(fonts, glyphs, lines, BlockToLocal{rect, scale, offsetY});
    info_ = std::move(mesh.info);
    bounds_ = mesh.bounds;
    ++renderCount_;
    if (mesh.blits.empty()) return;

    SDL_Surface* surface = PaintGlyphs(mesh);
    if (surface == nullptr) return;
    texture_ = Texture2D::FromSurface(surface, "Text");
    textureScale_ = scale;
    // The texture's top-left corner in local space. It covers only the ink, so Populate cannot
    // place it by the rect alone.
    textureOrigin_ = {rect.x + static_cast<float>(mesh.inkMinX) / scale,
                      rect.y + rect.height - (static_cast<float>(mesh.inkMinY) + offsetY) / scale};
    // Shifts each box from block pixels to texture pixels. The order follows the visible
    // characters, which lets Populate pair them by counting.
    for (const VisibleGlyph& v : mesh.visible)
        glyphSources_.push_back({v.left - static_cast<float>(mesh.inkMinX),
                                 v.top - static_cast<float>(mesh.inkMinY), v.right - v.left,
                                 v.bottom - v.top});
}

void Text::Populate(DrawList& out, float groupAlpha) {
    Rebuild(false);
    if (!texture_) return;
    const RectTransform* rt = GetRectTransform();
    const Affine2D toWorld = rt != nullptr ? rt->LocalToWorld() : GetTransform().LocalToWorld();
    const Color tint = Tint();
    const Color color{tint.r, tint.g, tint.b, GetColor().a * tint.a * groupAlpha};
    if (color.a <= 0.0f) return;
    DrawItem& item = out.Add();
    item.texture = texture_.get();
    item.color = color;
    item.brightness = Brightness();
    item.toWorld = toWorld;
    const float w = static_cast<float>(texture_->Width()) / textureScale_;
    const float h = static_cast<float>(texture_->Height()) / textureScale_;
    item.source = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    // The stored origin is the top edge and local y points up, so the rect starts one height
    // lower.
    item.local = {textureOrigin_.x, textureOrigin_.y - h, w, h};
    if (!verticesEdited_ || info_.meshInfo.empty()) return;
    // Edited characters: each glyph's pixels mapped onto its four vertices.
    const auto& vertices = info_.meshInfo[0].vertices;
    std::size_t visibleIndex = 0;
    for (const auto& ch : info_.characterInfo) {
        if (!ch.isVisible) continue;
        const std::size_t vi = static_cast<std::size_t>(ch.vertexIndex);
        // Callers may have changed the vertex array, so a quad that no longer fits in it ends the
        // loop.
        if (vi + 3 >= vertices.size()) break;
        if (visibleIndex >= glyphSources_.size()) break;
        const Rect src = glyphSources_[visibleIndex++];
        // Texture rows run downwards, so the bottom vertices take the larger y.
        const Vector2 uv[4] = {{src.x, src.y + src.height},
                               {src.x, src.y},
                               {src.x + src.width, src.y},
                               {src.x + src.width, src.y + src.height}};
        DrawVertex q[4];
        for (int k = 0; k < 4; ++k) q[k] = {toWorld.Apply(vertices[vi + k].XY()), uv[k], color};
        // Two triangles that share the diagonal from bottom left to top right.
        for (int k : {0, 1, 2, 0, 2, 3}) item.triangles.push_back(q[k]);
    }
}

}  // namespace Vexo::Engine
