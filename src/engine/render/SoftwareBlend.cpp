#include "engine/render/SoftwareBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vexo::Engine::SoftwareBlend {

namespace {

// x / 255 for every x up to 255 * 255, without a division.
constexpr unsigned Div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

bool Argb(const SDL_Surface& surface) {
    return surface.format != nullptr && surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

std::uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// The pixels of `rect` that lie inside `clip` and the surface; false when none does.
bool Visible(const SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Rect& out) {
    out = {0, 0, surface.w, surface.h};
    return SDL_IntersectRect(&out, &rect, &out) && SDL_IntersectRect(&out, &clip, &out);
}

// Where the `from` part of `source`, its corner at (x, y), lands inside the surface and the
// clip (`area`), and the source pixel at the area's corner; false when nowhere.
bool Place(const SDL_Surface& surface, const SDL_Surface& source, const SDL_Rect& from, int x, int y,
           const SDL_Rect& clip, SDL_Rect& area, int& sx, int& sy) {
    if (!Argb(surface) || !Argb(source)) return false;
    // The part of the source that exists, then the part of it that lands inside the clip.
    SDL_Rect part{0, 0, source.w, source.h};
    if (!SDL_IntersectRect(&part, &from, &part)) return false;
    x += part.x - from.x;
    y += part.y - from.y;
    if (!Visible(surface, {x, y, part.w, part.h}, clip, area)) return false;
    sx = part.x + (area.x - x);
    sy = part.y + (area.y - y);
    return true;
}

// One pixel of Copy: the source's colour times its alpha, the destination's times what is
// left, each cut to a whole number on its own; the source's alpha counts whole.
std::uint32_t CopyPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const std::uint32_t sc = (s >> (8 * c)) & 0xFFu, dc = (d >> (8 * c)) & 0xFFu;
        const std::uint32_t m = c == 3 ? 255u : a;
        out |= (((sc * m) >> 8) + ((dc * (255u - a)) >> 8)) << (8 * c);
    }
    return out;
}

// A strip of pixels unlike any screen's: every alpha, colours all over, odd lengths.
constexpr int ProbeWidth = 259, ProbeHeight = 3;
std::uint32_t ProbePixel(int x, int y, std::uint32_t seed) {
    std::uint32_t v =
        (static_cast<std::uint32_t>(x) * 2654435761u) ^ (static_cast<std::uint32_t>(y) * 40503u) ^ seed;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    const std::uint32_t alpha = x % 7 == 0 ? 0xFFu : x % 11 == 0 ? 0u : static_cast<std::uint32_t>(x % 256);
    return (alpha << 24) | (v & 0xFFFFFFu);
}

struct Probe {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, ProbeWidth, ProbeHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    explicit Probe(std::uint32_t seed) {
        if (surface == nullptr) return;
        for (int y = 0; y < ProbeHeight; ++y)
            for (int x = 0; x < ProbeWidth; ++x) Row(*surface, y)[x] = ProbePixel(x, y, seed);
    }
    ~Probe() { SDL_FreeSurface(surface); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    bool Same(const Probe& o) const {
        for (int y = 0; y < ProbeHeight; ++y)
            for (int x = 0; x < ProbeWidth; ++x)
                if (Row(*surface, y)[x] != Row(*o.surface, y)[x]) return false;
        return true;
    }
};

bool CheckAgainstSdl() {
    Probe sdl(1), ours(1), source(2);
    if (sdl.surface == nullptr || ours.surface == nullptr || source.surface == nullptr) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
    if (renderer == nullptr) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source.surface);
    bool ok = texture != nullptr;
    if (ok) {
        const SDL_Rect all{0, 0, ProbeWidth, ProbeHeight};
        const SDL_Rect from{1, 0, ProbeWidth - 3, ProbeHeight};
        const SDL_Rect to{2, 0, ProbeWidth - 3, ProbeHeight};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, &from, &to);
        Copy(*ours.surface, *source.surface, from, to.x, to.y, all);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const SDL_Color colours[] = {
            {0, 0, 0, 217}, {255, 210, 63, 128}, {20, 160, 120, 1}, {90, 30, 200, 254}};
        for (const SDL_Color& c : colours) {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, nullptr);
            Fill(*ours.surface, all, all, c.r, c.g, c.b, c.a);
        }
        SDL_RenderFlush(renderer);
        ok = sdl.Same(ours);
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer);
    return ok;
}

}  // namespace

bool UsableHere() {
    static const bool usable = CheckAgainstSdl();
    return usable;
}

SDL_Rect FillRectOf(const SDL_FRect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), SDL_max(static_cast<int>(rect.w), 1),
            SDL_max(static_cast<int>(rect.h), 1)};
}

void Fill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b,
          Uint8 a) {
    SDL_Rect area;
    if (!Argb(surface) || a == 0 || !Visible(surface, rect, clip, area)) return;
    const unsigned inva = 255u - a;
    // What the colour adds to each channel, in the pixel's byte order (blue first).
    const unsigned add[4] = {Div255(unsigned{b} * a), Div255(unsigned{g} * a), Div255(unsigned{r} * a), a};
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* p = Row(surface, y) + area.x;
        std::uint32_t* const end = p + area.w;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i keep = _mm_set1_epi16(static_cast<short>(inva));
        const __m128i one = _mm_set1_epi16(1);
        const __m128i plus =
            _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]),
                           static_cast<short>(add[3]), static_cast<short>(add[0]), static_cast<short>(add[1]),
                           static_cast<short>(add[2]), static_cast<short>(add[3]));
        const auto blend = [&](__m128i v) {
            // v holds eight channels of at most 255 * 255: the exact quotient by 255, plus.
            const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
            return _mm_add_epi16(q, plus);
        };
        for (; end - p >= 4; p += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i lo = blend(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), keep));
            const __m128i hi = blend(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), keep));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; p < end; ++p) {
            const std::uint32_t v = *p;
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= (Div255(((v >> (8 * c)) & 0xFFu) * inva) + add[c]) << (8 * c);
            *p = out;
        }
    }
    if (locked) SDL_UnlockSurface(&surface);
}

void Put(SDL_Surface& surface, const SDL_Surface& source, const SDL_Rect& from, int x, int y,
         const SDL_Rect& clip) {
    SDL_Rect area;
    int sx = 0, sy = 0;
    if (!Place(surface, source, from, x, y, clip, area, sx, sy)) return;
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0) return;
    for (int row = 0; row < area.h; ++row)
        std::memcpy(Row(surface, area.y + row) + area.x, Row(source, sy + row) + sx,
                    static_cast<std::size_t>(area.w) * 4);
    if (locked) SDL_UnlockSurface(&surface);
}

namespace {

// Clear gaps shorter than this stay inside a run: blending them costs less than a new run.
constexpr int MinGap = 16;

// `n` pixels of `s` blended over those of `p`.
void BlendRow(std::uint32_t* p, const std::uint32_t* s, int n) {
    std::uint32_t* const end = p + n;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i colours = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphas = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i opaqueAlpha = _mm_set1_epi32(255);
    const auto half = [&](__m128i s16, __m128i d16) {
        // Each pixel's alpha in its four channels; the alpha channel itself counts whole.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i m = _mm_or_si128(_mm_and_si128(a, colours), alphas);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, m), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), 8));
    };
    for (; end - p >= 4; p += 4, s += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        // A clear source pixel leaves the destination, an opaque one replaces it: art is
        // mostly one or the other, four pixels at a time.
        const __m128i alpha = _mm_srli_epi32(sp, 24);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, opaqueAlpha);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), sp);
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i mixed =
            _mm_packus_epi16(half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero)),
                             half(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero)));
        __m128i out = _mm_or_si128(_mm_and_si128(opaque, sp), _mm_andnot_si128(opaque, mixed));
        out = _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
#endif
    for (; p < end; ++p, ++s) *p = CopyPixel(*s, *p);
}

}  // namespace

Runs Runs::Of(const SDL_Surface& surface) {
    Runs runs;
    if (!Argb(surface) || SDL_MUSTLOCK(&surface) || surface.pixels == nullptr) return runs;
    runs.starts_.reserve(static_cast<std::size_t>(surface.h) + 1);
    for (int y = 0; y < surface.h; ++y) {
        runs.starts_.push_back(static_cast<std::uint32_t>(runs.spans_.size()));
        const std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface.w;) {
            if ((row[x] >> 24) == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < surface.w && (row[end] >> 24) != 0) ++end;
            const std::size_t first = runs.starts_.back();
            if (runs.spans_.size() > first && x - runs.spans_.back().x1 < MinGap)
                runs.spans_.back().x1 = end;
            else
                runs.spans_.push_back({x, end});
            x = end;
        }
    }
    runs.starts_.push_back(static_cast<std::uint32_t>(runs.spans_.size()));
    return runs;
}

void Copy(SDL_Surface& surface, const SDL_Surface& source, const SDL_Rect& from, int x, int y,
          const SDL_Rect& clip, const Runs* runs) {
    SDL_Rect area;
    int sx = 0, sy = 0;
    if (!Place(surface, source, from, x, y, clip, area, sx, sy)) return;
    if (runs != nullptr && (runs->Empty() || runs->Height() != source.h)) runs = nullptr;
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0) return;
    for (int row = 0; row < area.h; ++row) {
        std::uint32_t* p = Row(surface, area.y + row) + area.x;
        const std::uint32_t* s = Row(source, sy + row) + sx;
        if (runs == nullptr) {
            BlendRow(p, s, area.w);
            continue;
        }
        runs->ForEach(sy + row, sx, sx + area.w,
                      [&](int x0, int x1) { BlendRow(p + (x0 - sx), s + (x0 - sx), x1 - x0); });
    }
    if (locked) SDL_UnlockSurface(&surface);
}

namespace {

// Corners in steps of 1/256 pixel: whole numbers let the two triangles of a shared edge split
// its pixels exactly, with no pixel blended twice or left out.
constexpr double SubPixel = 256.0;

struct Corner {
    std::int64_t x, y;
};

std::int64_t Edge(const Corner& a, const Corner& b, std::int64_t px, std::int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Whether a pixel centre right on the edge from a to b is the triangle's: the two triangles of
// a shared edge run it in opposite directions, and exactly one of them takes it.
bool TakesItsEdge(const Corner& a, const Corner& b) {
    return b.y < a.y || (b.y == a.y && b.x > a.x);
}

// A value across a triangle: at the first corner, and its change per pixel along x and y.
struct Plane {
    double at0, dx, dy;
    double At(double x, double y, double x0, double y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

Plane PlaneOf(const SDL_FPoint* p, double q0, double q1, double q2) {
    const double ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[2].x - p[0].x, by = p[2].y - p[0].y;
    const double det = ax * by - bx * ay;
    const double d1 = q1 - q0, d2 = q2 - q0;
    return {q0, (d1 * by - d2 * ay) / det, (d2 * ax - d1 * bx) / det};
}

// The texture's colour at (u, v), in texels from its top-left corner: the four texels around
// the point, each weighted by its share and its alpha, so that clear texels lend no colour.
std::uint32_t Sample(const SDL_Surface& texture, double u, double v) {
    const double s = std::clamp(u - 0.5, -1.0, static_cast<double>(texture.w));
    const double t = std::clamp(v - 0.5, -1.0, static_cast<double>(texture.h));
    // Both are at least -1: the whole part and the share of the next texel, rounded, without
    // the library's floor and round, which cost more than the rest of the pixel.
    int x0 = static_cast<int>(s + 1.0) - 1, y0 = static_cast<int>(t + 1.0) - 1;
    int ax = static_cast<int>((s - x0) * 256.0 + 0.5), ay = static_cast<int>((t - y0) * 256.0 + 0.5);
    if (ax == 256) ++x0, ax = 0;
    if (ay == 256) ++y0, ay = 0;
    const int xs[2] = {std::clamp(x0, 0, texture.w - 1), std::clamp(x0 + 1, 0, texture.w - 1)};
    const int ys[2] = {std::clamp(y0, 0, texture.h - 1), std::clamp(y0 + 1, 0, texture.h - 1)};
    const std::uint64_t wx[2] = {static_cast<std::uint64_t>(256 - ax), static_cast<std::uint64_t>(ax)};
    const std::uint64_t wy[2] = {static_cast<std::uint64_t>(256 - ay), static_cast<std::uint64_t>(ay)};
    std::uint64_t alpha = 0, colour[3] = {0, 0, 0};
    // A glyph's texels share one colour: then that is the colour, with no division.
    std::uint32_t shared = 0;
    bool one = true, first = true;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const std::uint64_t w = wx[i] * wy[j];
            const std::uint32_t texel = Row(texture, ys[j])[xs[i]];
            const std::uint64_t wa = w * (texel >> 24);
            if (wa == 0) continue;
            alpha += wa;
            for (int c = 0; c < 3; ++c) colour[c] += wa * ((texel >> (8 * c)) & 0xFFu);
            one = one && (first || (texel & 0xFFFFFFu) == shared);
            shared = texel & 0xFFFFFFu;
            first = false;
        }
    const std::uint32_t a = static_cast<std::uint32_t>((alpha + 32768) >> 16);
    if (a == 0) return 0;
    std::uint32_t out = a << 24;
    if (one) return out | shared;
    for (int c = 0; c < 3; ++c) out |= static_cast<std::uint32_t>((colour[c] + alpha / 2) / alpha) << (8 * c);
    return out;
}

unsigned Byte(double value) {
    return static_cast<unsigned>(std::clamp(std::round(value), 0.0, 255.0));
}

std::uint32_t AddPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    std::uint32_t out = d & 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t sum = ((d >> (8 * c)) & 0xFFu) + Div255(((s >> (8 * c)) & 0xFFu) * a);
        out |= std::min(sum, 255u) << (8 * c);
    }
    return out;
}

void Triangle(SDL_Surface& surface, const SDL_Surface& texture, const SDL_Vertex* v, const SDL_Rect& clip,
              bool additive) {
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(v[i].position.x) < 1e6f && std::fabs(v[i].position.y) < 1e6f)) return;
    Corner c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = {std::llround(v[i].position.x * SubPixel), std::llround(v[i].position.y * SubPixel)};
    int order[3] = {0, 1, 2};
    const std::int64_t area = Edge(c[0], c[1], c[2].x, c[2].y);
    if (area == 0) return;
    if (area < 0) std::swap(order[1], order[2]);
    const Corner k[3] = {c[order[0]], c[order[1]], c[order[2]]};
    const bool takes[3] = {TakesItsEdge(k[1], k[2]), TakesItsEdge(k[2], k[0]), TakesItsEdge(k[0], k[1])};

    const SDL_FPoint p[3] = {v[0].position, v[1].position, v[2].position};
    const double tw = texture.w, th = texture.h;
    Plane u = PlaneOf(p, v[0].tex_coord.x * tw, v[1].tex_coord.x * tw, v[2].tex_coord.x * tw);
    Plane t = PlaneOf(p, v[0].tex_coord.y * th, v[1].tex_coord.y * th, v[2].tex_coord.y * th);
    const auto channel = [&](Uint8 SDL_Color::*m) {
        return PlaneOf(p, v[0].color.*m, v[1].color.*m, v[2].color.*m);
    };
    const Plane colour[4] = {channel(&SDL_Color::b), channel(&SDL_Color::g), channel(&SDL_Color::r),
                             channel(&SDL_Color::a)};
    // A sliver whose float corners no longer span a triangle has no sane gradients.
    for (const Plane* q :
         std::initializer_list<const Plane*>{&u, &t, &colour[0], &colour[1], &colour[2], &colour[3]})
        if (!std::isfinite(q->dx) || !std::isfinite(q->dy)) return;
    // Pixels onto texels one for one: the texels a copy would show, not their blend at a
    // fraction of a pixel.
    constexpr double Near = 1e-3;
    const bool oneForOne = std::fabs(u.dx - 1.0) < Near && std::fabs(u.dy) < Near && std::fabs(t.dx) < Near &&
                           std::fabs(t.dy - 1.0) < Near;
    if (oneForOne) {
        u = {p[0].x + std::round(u.at0 - p[0].x), 1.0, 0.0};
        t = {p[0].y + std::round(t.at0 - p[0].y), 0.0, 1.0};
    }

    // One colour on every corner, as a text's glyphs have: no colour to work out per pixel.
    const bool plain = std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) == 0 &&
                       std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) == 0;
    const unsigned mod[4] = {v[0].color.b, v[0].color.g, v[0].color.r, v[0].color.a};

    SDL_Rect box{static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))),
                 static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))), 0, 0};
    box.w = static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))) - box.x + 1;
    box.h = static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))) - box.y + 1;
    SDL_Rect drawn;
    if (!Visible(surface, box, clip, drawn)) return;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        std::uint32_t* row = Row(surface, y);
        const std::int64_t py = static_cast<std::int64_t>(y) * 256 + 128;
        const double cy = y + 0.5;
        for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
            const std::int64_t px = static_cast<std::int64_t>(x) * 256 + 128;
            const std::int64_t w[3] = {Edge(k[1], k[2], px, py), Edge(k[2], k[0], px, py),
                                       Edge(k[0], k[1], px, py)};
            bool inside = true;
            for (int i = 0; i < 3; ++i) inside = inside && (w[i] > 0 || (w[i] == 0 && takes[i]));
            if (!inside) continue;
            const double cx = x + 0.5;
            const std::uint32_t texel =
                Sample(texture, u.At(cx, cy, p[0].x, p[0].y), t.At(cx, cy, p[0].x, p[0].y));
            if ((texel >> 24) == 0) continue;
            std::uint32_t s = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const unsigned m = plain ? mod[ch] : Byte(colour[ch].At(cx, cy, p[0].x, p[0].y));
                s |= Div255(((texel >> (8 * ch)) & 0xFFu) * m) << (8 * ch);
            }
            row[x] = additive ? AddPixel(s, row[x]) : CopyPixel(s, row[x]);
        }
    }
}

}  // namespace

bool Triangles(SDL_Surface& surface, const SDL_Surface& texture, const SDL_Vertex* vertices, int count,
               const SDL_Rect& clip, bool additive) {
    if (!Argb(surface) || !Argb(texture) || SDL_MUSTLOCK(&texture) || texture.pixels == nullptr ||
        texture.w <= 0 || texture.h <= 0)
        return false;
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0) return false;
    for (int i = 0; i + 3 <= count; i += 3) Triangle(surface, texture, vertices + i, clip, additive);
    if (locked) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace Vexo::Engine::SoftwareBlend
