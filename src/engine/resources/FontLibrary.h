#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct _TTF_Font;
struct SDL_Surface;

namespace Vexo::Engine {

// The game's fonts (DejaVu Sans: regular, bold, oblique, bold oblique) opened at the pixel sizes
// texts ask for, and their glyphs rendered once in white. A missing bold or oblique face is made
// from the regular one; a missing regular face is logged once and answers none, so texts draw
// nothing instead of failing.
class FontLibrary {
public:
    struct GlyphMetrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    };
    struct FontMetrics {
        int ascent = 0, descent = 0, lineSkip = 0;
    };

    static FontLibrary& Shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The folder that holds DejaVuSans*.ttf.
    void SetFolder(std::string folder);

    // `style` is a FontStyle bit set; sizes are clamped to [1, 1000].
    _TTF_Font* Get(int pixelSize, std::uint8_t style);
    FontMetrics Metrics(_TTF_Font* font) const;
    // False when the font has no glyph for `ch`.
    bool Glyph(_TTF_Font* font, char32_t ch, GlyphMetrics& metrics) const;
    int Kerning(_TTF_Font* font, char32_t previous, char32_t ch) const;
    // White glyph pixels with straight alpha; the pen starts at x = max(0, -minX) and the baseline
    // lies at y = ascent. Kept by the library.
    SDL_Surface* GlyphSurface(_TTF_Font* font, char32_t ch);

    // Closes every font and forgets the glyphs.
    void Clear();

private:
    std::string folder_;
    bool initialised_ = false;
    bool reportedMissing_ = false;
    std::map<std::pair<int, std::uint8_t>, _TTF_Font*> fonts_;
    std::map<std::pair<_TTF_Font*, char32_t>, SDL_Surface*> glyphs_;
};

}  // namespace Vexo::Engine
