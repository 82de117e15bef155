#include "engine/render/SoftwareBlend.h"

#include <cstdint>
#include <cstring>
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

}  // namespace Vexo::Engine::SoftwareBlend
