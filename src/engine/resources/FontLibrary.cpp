/*
 * Opens DejaVu faces through SDL_ttf and keeps them, with the glyph images drawn from them, in two
 * caches until the folder changes or the library is destroyed. A caller gets a font for a size and
 * style, then passes that pointer back for metrics, kerning and glyph images. The library owns the
 * fonts and surfaces it hands out, so callers must not free them or use them after Clear.
 */
#include "engine/resources/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Vexo::Engine {

namespace {
const char* FileFor(std::uint8_t style) {
    // Only the low two bits count, 1 for bold and 2 for oblique: style 6 gives 6 & 3 = 2, the
    // oblique face.
    switch (style & 3) {
        case 1:
            return "DejaVuSans-Bold.ttf";
        case 2:
            return "DejaVuSans-Oblique.ttf";
        case 3:
            return "DejaVuSans-BoldOblique.ttf";
        default:
            return "DejaVuSans.ttf";
    }
}
}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : folder_("/usr/share/fonts/truetype/dejavu/") {}

FontLibrary::~FontLibrary() {
    Clear();
}

void FontLibrary::SetFolder(std::string folder) {
    // Cache keys hold no folder, so fonts from the old one would still be found if they stayed.
    Clear();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder_ = std::move(folder);
    reportedMissing_ = false;
}

void FontLibrary::Clear() {
    // Glyph keys contain font pointers: left behind, they could match a new font opened at a
    // closed one's address.
    for (auto& [key, surface] : glyphs_) SDL_FreeSurface(surface);
    glyphs_.clear();
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* FontLibrary::Get(int pixelSize, std::uint8_t style) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    style &= 3;
    const auto key = std::pair{pixelSize, style};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!initialised_) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Write(LogLevel::Error, std::string("[FontLibrary] TTF_Init failed: ") + TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    const std::string path = folder_ + FileFor(style);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr && style != 0) {
        // No bold or oblique face installed: SDL_ttf slants or emboldens the regular one.
        font = TTF_OpenFont((folder_ + FileFor(0)).c_str(), pixelSize);
        if (font != nullptr)
            TTF_SetFontStyle(
                font, ((style & 1) != 0 ? TTF_STYLE_BOLD : 0) | ((style & 2) != 0 ? TTF_STYLE_ITALIC : 0));
    }
    if (font == nullptr && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Write(LogLevel::Error, "[FontLibrary] cannot open " + path + ": " + TTF_GetError());
    }
    if (font != nullptr) TTF_SetFontKerning(font, 1);
    // A failed open is stored as null too, so the same size and style is not tried again until
    // Clear. A failed TTF_Init returns earlier and is retried on the next call.
    fonts_[key] = font;
    return font;
}

FontLibrary::FontMetrics FontLibrary::Metrics(TTF_Font* font) const {
    if (font == nullptr) return {};
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

bool FontLibrary::Glyph(TTF_Font* font, char32_t ch, GlyphMetrics& m) const {
    if (font == nullptr) return false;
    if (TTF_GlyphIsProvided32(font, ch) == 0) return false;
    return TTF_GlyphMetrics32(font, ch, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) == 0;
}

int FontLibrary::Kerning(TTF_Font* font, char32_t previous, char32_t ch) const {
    // A previous of 0 means no character comes before, as at the start of a line.
    if (font == nullptr || previous == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font, previous, ch);
}

SDL_Surface* FontLibrary::GlyphSurface(TTF_Font* font, char32_t ch) {
    if (font == nullptr) return nullptr;
    const auto key = std::pair{font, ch};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface = nullptr;
    if (rendered != nullptr) {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
    }
    // Null is kept as well, so a glyph that fails to render is attempted once per font.
    glyphs_[key] = surface;
    return surface;
}

}  // namespace Vexo::Engine
