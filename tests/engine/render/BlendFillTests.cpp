/*
 * Fills the same rectangle with SDL's software renderer and with BlendFill, then demands that both
 * surfaces are equal bit for bit. The two surfaces start from one formula, so a differing pixel
 * can only come from the fills. A table of rectangles, clips and colours drives the comparison,
 * and a second test checks that a surface in another channel order stays as it was.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/BlendFill.h"

namespace Vexo::Engine {
namespace {

constexpr int Width = 67, Height = 23;  // rows that do not end on a group of four pixels

// A surface of every channel value: red and blue run along x, green and alpha along y.
struct Surface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    Surface() {
        // At y = 22 alpha is 242 and green 13. Red reaches 252 at x = 63 and wraps to 0 at x = 64,
        // where blue jumps back to 255.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                Pixel(x, y) = (std::uint32_t(y * 11 % 256) << 24) | (std::uint32_t(x * 4 % 256) << 16) |
                              (std::uint32_t(255 - y * 11 % 256) << 8) | std::uint32_t(255 - x * 4 % 256);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    std::uint32_t& Pixel(int x, int y) {
        // The pitch is in bytes and a pixel takes four, so the division gives the step between
        // rows in pixels.
        return static_cast<std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// SDL's software renderer fills one surface, BlendFill the other, from the same pixels.
std::string FirstDifference(const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color c) {
    Surface sdl, ours;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
    if (renderer == nullptr) return "no renderer";
    SDL_RenderSetClipRect(renderer, clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
    // SDL may queue draw calls, so the flush makes the fill reach the surface before the renderer
    // is destroyed.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    const SDL_Rect all{0, 0, Width, Height};
    // A null clip turns clipping off in SDL, so BlendFill gets the whole surface as its clip to
    // match.
    BlendFill(*ours.surface, FillRectOf(rect), clip != nullptr ? *clip : all, c.r, c.g, c.b, c.a);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (sdl.Pixel(x, y) != ours.Pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): SDL " +
                       std::to_string(sdl.Pixel(x, y)) + ", ours " + std::to_string(ours.Pixel(x, y));
    return {};
}

TEST(BlendFill, PaintsThePixelsOfSdlsSoftwareFill) {
    struct Case {
        const char* name;
        SDL_FRect rect;
        bool clipped;
        SDL_Rect clip;
        SDL_Color colour;
    };
    // Widths such as 50 and 9 leave pixels over after groups of four. The clip starting at x = 30
    // misses the rectangle ending at x = 10, so that case must change nothing.
    const std::vector<Case> cases = {
        {"the whole surface, a dim backdrop", {0, 0, Width, Height}, false, {}, {0, 0, 0, 217}},
        {"a bright colour half through", {3, 2, 50, 15}, false, {}, {255, 210, 63, 128}},
        {"almost opaque", {0, 0, Width, Height}, false, {}, {20, 160, 120, 254}},
        {"almost clear", {0, 0, Width, Height}, false, {}, {255, 255, 255, 1}},
        {"opaque white", {5, 5, 9, 9}, false, {}, {255, 255, 255, 255}},
        {"fractional edges", {2.7f, 1.2f, 30.9f, 10.99f}, false, {}, {200, 60, 60, 90}},
        {"less than a pixel", {10.5f, 4.5f, 0.4f, 0.2f}, false, {}, {200, 60, 60, 90}},
        {"over the left and top edges", {-1.0f, -0.5f, 20.6f, 9.0f}, false, {}, {43, 27, 94, 200}},
        {"past the right and bottom edges", {50.0f, 15.0f, 40.0f, 30.0f}, false, {}, {43, 27, 94, 200}},
        {"clipped", {0, 0, Width, Height}, true, {7, 3, 21, 11}, {90, 30, 200, 160}},
        {"clipped outside it", {0, 0, 10, 10}, true, {30, 12, 5, 5}, {90, 30, 200, 160}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstDifference(c.rect, c.clipped ? &c.clip : nullptr, c.colour), "") << c.name;
}

TEST(BlendFill, LeavesOtherPixelFormatsAlone) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0x11223344u);
    BlendFill(*surface, {0, 0, 4, 4}, {0, 0, 4, 4}, 255, 0, 0, 128);
    // With rows of four pixels, index 5 is (1, 1), inside the rectangle passed to BlendFill.
    EXPECT_EQ(static_cast<std::uint32_t*>(surface->pixels)[5], 0x11223344u);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Vexo::Engine
