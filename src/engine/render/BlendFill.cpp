/*
 * Blends one colour over a clipped rectangle by working out the colour's share of each channel
 * once, then scaling every destination channel by 255 - a and adding that share. With SSE2, groups
 * of four pixels go through 16-bit lanes and the scalar loop finishes the tail of the row; without
 * it the scalar loop does the whole row. Both paths round the same way, so a pixel's value does
 * not depend on which one handled it.
 */
#include "engine/render/BlendFill.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vexo::Engine {

namespace {

// x / 255 for every x up to 255 * 255, without a division.
constexpr unsigned Div255(unsigned x) {
    // For 255 * 128 = 32640 this gives (32640 + 1 + 127) >> 8 = 128, and for 254 it gives 0.
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

SDL_Rect FillRectOf(const SDL_FRect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), SDL_max(static_cast<int>(rect.w), 1),
            SDL_max(static_cast<int>(rect.h), 1)};
}

void BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b,
               Uint8 a) {
    if (surface.format == nullptr || surface.format->format != SDL_PIXELFORMAT_ARGB8888 || a == 0) return;
    SDL_Rect area{0, 0, surface.w, surface.h};
    // Clipping comes before the lock: an empty overlap returns with nothing to unlock, and the row
    // pointers below stay inside the surface.
    if (!SDL_IntersectRect(&area, &rect, &area) || !SDL_IntersectRect(&area, &clip, &area)) return;
    const unsigned inva = 255u - a;
    // What the colour adds to each channel, in the pixel's byte order (blue first).
    const unsigned add[4] = {Div255(unsigned{b} * a), Div255(unsigned{g} * a), Div255(unsigned{r} * a), a};
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        std::uint32_t* p = row + area.x;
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
            for (int c = 0; c < 4; ++c) {
                const unsigned channel = (v >> (8 * c)) & 0xFFu;
                // Both quotients round down, so their sum is at most 255 and cannot carry into the
                // next channel: 255 under a = 128 gives 127 + 128 = 255.
                out |= (Div255(channel * inva) + add[c]) << (8 * c);
            }
            *p = out;
        }
    }
    if (locked) SDL_UnlockSurface(&surface);
}

}  // namespace Vexo::Engine
