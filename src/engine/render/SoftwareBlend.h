#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Vexo::Engine {

// The two blends that cost the most on the off-screen surface, done four pixels at a time
// with the very arithmetic of SDL's software renderer on this machine: SDL does them a pixel
// at a time, several times slower, and a dimmed backdrop or a large see-through layer blends
// most of the screen; and textured triangles sampled smoothly, blended the same way. All work
// on 32-bit ARGB surfaces only, inside `clip` and the surface; use them only where
// UsableHere() said yes.
namespace SoftwareBlend {

// Whether both blends paint here the pixels SDL paints, checked once against SDL itself.
bool UsableHere();

// The pixels SDL's software renderer fills for `rect`: each value cut to a whole number, at
// least one pixel wide and high.
SDL_Rect FillRectOf(const SDL_FRect& rect);

// One colour blended over `rect`: each channel becomes destination * (255 - a) / 255 +
// colour * a / 255, the alpha destination * (255 - a) / 255 + a.
void Fill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b,
          Uint8 a);

// Where a surface's pixels are not fully clear, row by row: a copy of mostly clear art (a
// map's path over its ground) then reads only those, as a clear pixel leaves the destination
// as it was.
class Runs {
public:
    Runs() = default;
    // Empty for a surface that is not 32-bit ARGB or cannot be read.
    static Runs Of(const SDL_Surface& surface);

    bool Empty() const { return starts_.empty(); }
    int Height() const { return static_cast<int>(starts_.size()) - 1; }
    // Calls `each(x0, x1)` for the runs of row `y` that meet [from, to), cut to it.
    template <typename F>
    void ForEach(int y, int from, int to, F&& each) const {
        for (std::uint32_t i = starts_[y]; i < starts_[y + 1]; ++i) {
            const int x0 = SDL_max(from, static_cast<int>(spans_[i].x0));
            const int x1 = SDL_min(to, static_cast<int>(spans_[i].x1));
            if (x0 < x1) each(x0, x1);
        }
    }

private:
    struct Span {
        std::int32_t x0, x1;
    };
    std::vector<std::uint32_t> starts_;  // each row's first span; one more at the end
    std::vector<Span> spans_;
};

// The `from` part of `source` (inside it) blended, pixel for pixel, with its own alpha onto
// `surface` with its top-left corner at (x, y). With `runs` of the source (as Runs::Of made
// them from its current pixels), its clear pixels are not even read.
void Copy(SDL_Surface& surface, const SDL_Surface& source, const SDL_Rect& from, int x, int y,
          const SDL_Rect& clip, const Runs* runs = nullptr);

// The `from` part of `source` (inside it) copied as it is onto `surface` with its top-left
// corner at (x, y), as SDL copies without blending.
void Put(SDL_Surface& surface, const SDL_Surface& source, const SDL_Rect& from, int x, int y,
         const SDL_Rect& clip);

// Textured triangles (`count` vertices, three a triangle, uv as SDL takes them: 0 to 1 across
// `texture`) blended onto `surface` inside `clip`. SDL's software renderer samples the nearest
// texel, which leaves a turned glyph's edges in steps; here each pixel's centre takes the four
// texels around it, weighted by alpha, times the vertices' colour, blended as Copy blends
// (`additive`: its colour times its alpha added, the destination's alpha kept). Each pixel of a
// shared edge belongs to one triangle only, so a quad's two halves blend no seam. Where a
// triangle maps pixels onto texels one for one, unturned, it shows them at whole pixels, as a
// copy does. False, and nothing drawn, where either surface is not 32-bit ARGB or cannot be
// read as it is.
bool Triangles(SDL_Surface& surface, const SDL_Surface& texture, const SDL_Vertex* vertices, int count,
               const SDL_Rect& clip, bool additive);

}  // namespace SoftwareBlend

}  // namespace Vexo::Engine
