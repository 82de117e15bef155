/*
 * Holds SoftwareBlend to the pixels of SDL's own software renderer. FirstDifference lets SDL draw
 * on one patterned Surface and SoftwareBlend on its twin, then names the first pixel that differs,
 * so the fill and copy tests ask for an empty string. Triangles shade between texels where SDL
 * takes the nearest, so they are checked against arithmetic and against Copy instead. Runs are
 * tested alone for their spans and again through Copy, where they may not change a pixel. The last
 * test expects a target of another pixel format to stay untouched.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SoftwareBlend.h"

namespace Vexo::Engine {
namespace {

constexpr int Width = 67, Height = 23;  // rows that do not end on a group of four pixels

// A surface of every channel value: red and blue run along x, green and alpha along y.
struct Surface {
    // The member initialiser runs before the constructor's body, so Pixel already has a surface to
    // write to there.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    explicit Surface(std::uint32_t seed = 0) {
        // With seed 0, pixel (1, 2) gets alpha 22, red 4, green 255 - 22 = 233 and blue 255 - 4 =
        // 251, that is 0x1604E9FB. In green and blue the % binds before the minus, which keeps
        // them within 0 to 255: at x = 64, x * 4 wraps to 0 and blue starts again at 255.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                Pixel(x, y) = (std::uint32_t((y * 11 + seed) % 256) << 24) |
                              (std::uint32_t((x * 4 + seed * 3) % 256) << 16) |
                              (std::uint32_t(255 - y * 11 % 256) << 8) | std::uint32_t(255 - x * 4 % 256);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    // A copy would hold the same pointer, and both destructors would free it.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // SDL gives the pitch in bytes and may pad a row, so rows are stepped by pitch / 4 pixels
    // rather than by Width.
    std::uint32_t& Pixel(int x, int y) {
        return static_cast<std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// SDL's software renderer draws on one surface, our blend on the other, from the same pixels.
std::string FirstDifference(const std::function<void(SDL_Renderer&)>& sdl,
                            const std::function<void(SDL_Surface&)>& ours) {
    // Both take seed 0 and so start equal. They are freed on return, after the renderer that draws
    // into bySdl is gone.
    Surface bySdl, byUs;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.surface);
    if (renderer == nullptr) return "no renderer";
    sdl(*renderer);
    // SDL may queue draw commands; the flush runs them, so the comparison reads finished pixels.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    ours(*byUs.surface);
    // The pixel reported is the leftmost one in the topmost row that differs, with both values as
    // whole ARGB numbers in decimal.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (bySdl.Pixel(x, y) != byUs.Pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): SDL " +
                       std::to_string(bySdl.Pixel(x, y)) + ", ours " + std::to_string(byUs.Pixel(x, y));
    return {};
}

// Also stands for "no clip" on our side: SDL takes a null pointer for that, SoftwareBlend is
// handed a rectangle.
const SDL_Rect All{0, 0, Width, Height};

TEST(SoftwareBlend, IsUsableOnTheMachineThatRunsTheTests) {
    // Where it is not, the renderer leaves every blend to SDL and the cases below say why.
    EXPECT_TRUE(SoftwareBlend::UsableHere());
}

TEST(SoftwareBlend, FillsTheVeryPixelsOfSdlsSoftwareFill) {
    struct Case {
        const char* name;
        SDL_FRect rect;
        bool clipped;
        SDL_Rect clip;
        SDL_Color colour;
    };
    // The fractional rectangles test FillRectOf as well, which must settle on the same whole
    // pixels as SDL. Alphas 1 and 254 lie next to clear and opaque, so a shortcut for 0 or 255
    // that took them in would show.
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
    for (const Case& c : cases) {
        const SDL_Rect* clip = c.clipped ? &c.clip : nullptr;
        EXPECT_EQ(FirstDifference(
                      [&](SDL_Renderer& r) {
                          SDL_RenderSetClipRect(&r, clip);
                          // Without this mode SDL's fill would overwrite the pixels instead of
                          // blending with them.
                          SDL_SetRenderDrawBlendMode(&r, SDL_BLENDMODE_BLEND);
                          SDL_SetRenderDrawColor(&r, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                          SDL_RenderFillRectF(&r, &c.rect);
                      },
                      [&](SDL_Surface& s) {
                          SoftwareBlend::Fill(s, SoftwareBlend::FillRectOf(c.rect), clip ? *clip : All,
                                              c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                      }),
                  "")
            << c.name;
    }
}

TEST(SoftwareBlend, CopiesWithTheVeryPixelsOfSdlsSoftwareCopies) {
    // The source holds every alpha, fully clear and fully opaque pixels among them, a clear row
    // and clear gaps long and short.
    Surface source(7);
    // Seed 7 gives alphas from 7 in row 0 to 22 * 11 + 7 = 249 in row 22, so 0 and 255 have to be
    // made by hand. The masks touch alpha alone: a cleared pixel keeps its colour, which must not
    // leak into a blend.
    for (int x = 0; x < Width; x += 5) source.Pixel(x, 4) &= 0x00FFFFFFu;
    for (int x = 0; x < Width; x += 3) source.Pixel(x, 6) |= 0xFF000000u;
    for (int x = 0; x < Width; ++x) source.Pixel(x, 9) &= 0x00FFFFFFu;
    // Row 12 keeps columns 3 to 9, 40 to 43 and 50 to 59, with clear gaps of 30 and 6 pixels
    // between them and clear pixels at both ends.
    for (int x = 0; x < Width; ++x)
        if (x < 3 || (x >= 10 && x < 40) || (x >= 44 && x < 50) || x >= 60)
            source.Pixel(x, 12) &= 0x00FFFFFFu;
    // Taken after the last change of alpha, since the runs record which pixels are clear.
    const SoftwareBlend::Runs runs = SoftwareBlend::Runs::Of(*source.surface);
    struct Case {
        const char* name;
        SDL_Rect from;
        SDL_Point to;
        bool clipped;
        SDL_Rect clip;
    };
    // The part that begins inside a gap reads columns 15 to 54. Of source row 12 it shows 40 to 43
    // at target columns 28 to 31 and 50 to 54 at 38 to 42, in target row 6. In the case over the
    // left and top edges, source pixel (7, 3) is the first visible one and lands at (0, 0).
    const std::vector<Case> cases = {
        {"the whole source in place", All, {0, 0}, false, {}},
        {"a part, moved", {5, 2, 33, 13}, {17, 6}, false, {}},
        {"a part beginning inside a clear gap", {15, 8, 40, 10}, {3, 2}, false, {}},
        {"one pixel wide", {9, 0, 1, Height}, {40, 0}, false, {}},
        {"over the left and top edges", {0, 0, 30, 12}, {-7, -3}, false, {}},
        {"past the right and bottom edges", {0, 0, 30, 12}, {50, 18}, false, {}},
        {"clipped", All, {2, 1}, true, {11, 4, 27, 9}},
        {"clipped outside it", {0, 0, 8, 8}, {0, 0}, true, {40, 15, 5, 5}},
    };
    // Both blended ways are held to the same SDL drawing, so runs may save work but not alter a
    // pixel. AsItIs holds Put to SDL's copy with blending off, where clear pixels replace the
    // target's too.
    enum class Way { Blended, BlendedByRuns, AsItIs };
    for (const Case& c : cases)
        for (const Way way : {Way::Blended, Way::BlendedByRuns, Way::AsItIs}) {
            const SDL_Rect* clip = c.clipped ? &c.clip : nullptr;
            const SDL_Rect within = clip ? *clip : All;
            EXPECT_EQ(FirstDifference(
                          [&](SDL_Renderer& r) {
                              // A texture belongs to its renderer, and FirstDifference makes a new
                              // renderer on each call, so the texture is made in here.
                              SDL_Texture* texture = SDL_CreateTextureFromSurface(&r, source.surface);
                              SDL_SetTextureBlendMode(
                                  texture, way == Way::AsItIs ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                              SDL_RenderSetClipRect(&r, clip);
                              // The size is that of the source part, so SDL does not scale.
                              const SDL_Rect to{c.to.x, c.to.y, c.from.w, c.from.h};
                              SDL_RenderCopy(&r, texture, &c.from, &to);
                              // Runs the queued copy while its texture still exists.
                              SDL_RenderFlush(&r);
                              SDL_DestroyTexture(texture);
                          },
                          [&](SDL_Surface& s) {
                              if (way == Way::AsItIs)
                                  SoftwareBlend::Put(s, *source.surface, c.from, c.to.x, c.to.y, within);
                              else
                                  SoftwareBlend::Copy(s, *source.surface, c.from, c.to.x, c.to.y, within,
                                                      way == Way::BlendedByRuns ? &runs : nullptr);
                          }),
                      "")
                << c.name
                << (way == Way::AsItIs          ? ", as it is"
                    : way == Way::BlendedByRuns ? ", by runs"
                                                : ", blended");
        }
}

// Runs hold every pixel that is not fully clear and skip only clear gaps worth a run of their
// own; a part of a row sees them cut to it.
TEST(SoftwareBlend, RunsSkipOnlyLongClearGaps) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 60, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0x00FFFFFFu);  // clear, whatever its colour
    const auto paint = [&](int y, int x0, int x1, Uint32 alpha) {
        for (int x = x0; x < x1; ++x)
            static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] = alpha << 24 | 0x123456u;
    };
    paint(1, 0, 4, 1);      // the row's first pixels, barely there
    paint(1, 10, 12, 255);  // after a short gap: the same run
    paint(1, 40, 60, 90);   // after a long gap, to the row's end
    paint(2, 59, 60, 255);  // the last pixel alone
    const SoftwareBlend::Runs runs = SoftwareBlend::Runs::Of(*surface);
    ASSERT_EQ(runs.Height(), 4);
    // Writes each span as its first pixel and its exclusive end, so one string comparison checks
    // number, order and bounds.
    const auto spans = [&](int y, int from, int to) {
        std::string out;
        runs.ForEach(y, from, to,
                     [&](int x0, int x1) { out += std::to_string(x0) + "-" + std::to_string(x1) + " "; });
        return out;
    };
    EXPECT_EQ(spans(0, 0, 60), "") << "a clear row";
    // The clear gap from 4 to 9 is six pixels long and stays inside the first run; the one from 12
    // to 39 is 28 long and splits the row. The limit lies somewhere between and is not pinned
    // here.
    EXPECT_EQ(spans(1, 0, 60), "0-12 40-60 ");
    // Pixel 5 is itself clear, inside the bridged gap: the cut goes by position and does not move
    // on to the next visible pixel.
    EXPECT_EQ(spans(1, 5, 45), "5-12 40-45 ") << "cut to the part asked";
    EXPECT_EQ(spans(1, 20, 30), "") << "inside a gap";
    EXPECT_EQ(spans(2, 0, 60), "59-60 ");
    EXPECT_EQ(spans(3, 0, 60), "");
    SDL_FreeSurface(surface);
    // This format is also 32 bits with alpha in the top byte; only red and blue change places.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(SoftwareBlend::Runs::Of(*other).Empty()) << "another pixel format";
    SDL_FreeSurface(other);
}

// A quad's two triangles in SDL's form: `size` texels of `texture` turned by `degrees` about
// the quad's centre, which lands at (cx, cy).
std::vector<SDL_Vertex> TurnedQuad(const SDL_Surface& texture, float cx, float cy, float degrees,
                                   SDL_Color colour = {255, 255, 255, 255}) {
    const float w = static_cast<float>(texture.w), h = static_cast<float>(texture.h);
    const float cs = std::cos(degrees * 0.017453292f), sn = std::sin(degrees * 0.017453292f);
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Taken from the centre, so the turn leaves the centre in place. For a 20 by 20 texture at
        // (33.5, 11.5) and 0 degrees, the first corner is (-10, -10) and lands at (23.5, 1.5).
        // Texture coordinates run from 0 to 1, as SDL_Vertex has them.
        const float x = corners[i][0] - w / 2, y = corners[i][1] - h / 2;
        v[i] = {{cx + x * cs - y * sn, cy + x * sn + y * cs}, colour, {corners[i][0] / w, corners[i][1] / h}};
    }
    // Both triangles hold the diagonal from v[0] to v[2], so pixels on it are where a double blend
    // would show.
    return {v[0], v[1], v[2], v[0], v[2], v[3]};
}

TEST(SoftwareBlend, TurnedTrianglesBlendTheirTexelsSmoothlyAndOnce) {
    // A hard-edged square of half-see-through white in a clear border, turned over black: its
    // edges take the shades in between, and its middle, across the quad's diagonal, one value.
    SDL_Surface* texture = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(texture, nullptr);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            static_cast<std::uint32_t*>(texture->pixels)[y * (texture->pitch / 4) + x] =
                x >= 2 && x < 18 && y >= 2 && y < 18 ? 0x80FFFFFFu : 0u;
    Surface target;
    SDL_FillRect(target.surface, nullptr, 0xFF000000u);
    // The centre is the middle of pixel (33, 11). Turned by 25 degrees, the white square reaches
    // about 10.6 pixels up and down and fits the 23 rows; the clear border runs over the edges.
    const std::vector<SDL_Vertex> quad = TurnedQuad(*texture, 33.5f, 11.5f, 25.0f);
    ASSERT_TRUE(SoftwareBlend::Triangles(*target.surface, *texture, quad.data(), 6, All, false));
    const std::uint32_t middle = target.Pixel(33, 11);
    // This pixel lies on the diagonal: blended once it is 128, blended by both triangles it would
    // be about 192.
    EXPECT_NEAR(static_cast<int>(middle & 0xFFu), 128, 1) << "white at half alpha over black";
    int between = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint32_t blue = target.Pixel(x, y) & 0xFFu;
            const float dx = static_cast<float>(x) + 0.5f - 33.5f, dy = static_cast<float>(y) + 0.5f - 11.5f;
            // The square's sides are 8 pixels from its centre at any angle, so a radius of 6 stays
            // clear of their shading.
            if (std::sqrt(dx * dx + dy * dy) < 6.0f) {
                EXPECT_EQ(target.Pixel(x, y), middle) << "(" << x << ", " << y << ") inside the square";
            }
            if (blue > 0 && blue < (middle & 0xFFu)) ++between;
        }
    // SDL's nearest texel leaves none: every pixel is the square's or the black.
    EXPECT_GE(between, 30) << "shaded pixels along the turned edges";
    SDL_FreeSurface(texture);
}

TEST(SoftwareBlend, UnturnedTrianglesShowTheVeryPixelsOfACopy) {
    // Texels one for one, at whole and at part pixels: the pixels a copy gives at the nearest
    // whole pixel, whatever the see-through texels around them.
    for (const float offset : {0.0f, 0.3f, 0.7f, -0.4f}) {
        // The targets share seed 0 and start equal; the texture's own seed makes its pixels differ
        // from theirs.
        Surface texture(5), byCopy, byTriangles;
        // A surface with alpha blends by default when blitted; with blending off, the piece
        // receives the texels and their alpha unchanged.
        SDL_SetSurfaceBlendMode(texture.surface, SDL_BLENDMODE_NONE);
        const SDL_Rect part{0, 0, 40, 15};
        SDL_Surface* piece = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(piece, nullptr);
        SDL_BlitSurface(texture.surface, &part, piece, nullptr);
        const float x = 10.0f + offset, y = 4.0f + offset;
        // Offsets 0, 0.3 and -0.4 round to (10, 4), and 0.7 rounds to (11, 5).
        const int wx = static_cast<int>(std::lround(x)), wy = static_cast<int>(std::lround(y));
        SoftwareBlend::Copy(*byCopy.surface, *piece, part, wx, wy, All);
        // Half of the 40 by 15 piece is added because TurnedQuad wants the centre, which puts the
        // top left corner at (x, y).
        const std::vector<SDL_Vertex> quad = TurnedQuad(*piece, x + 20.0f, y + 7.5f, 0.0f);
        ASSERT_TRUE(SoftwareBlend::Triangles(*byTriangles.surface, *piece, quad.data(), 6, All, false));
        for (int py = 0; py < Height; ++py)
            for (int px = 0; px < Width; ++px) {
                ASSERT_EQ(byTriangles.Pixel(px, py), byCopy.Pixel(px, py))
                    << "offset " << offset << " at (" << px << ", " << py << ")";
            }
        SDL_FreeSurface(piece);
    }
}

TEST(SoftwareBlend, LeavesOtherPixelFormatsAlone) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0x11223344u);
    SoftwareBlend::Fill(*surface, {0, 0, 4, 4}, {0, 0, 4, 4}, 255, 0, 0, 128);
    Surface source;
    SoftwareBlend::Copy(*surface, *source.surface, {0, 0, 4, 4}, 0, 0, {0, 0, 4, 4});
    const std::vector<SDL_Vertex> quad = TurnedQuad(*source.surface, 2, 2, 10);
    // Triangles reports its refusal; for Fill and Copy only the untouched pixels tell.
    EXPECT_FALSE(SoftwareBlend::Triangles(*surface, *source.surface, quad.data(), 6, {0, 0, 4, 4}, false));
    // Index 5 is pixel (1, 1), which the fill, the copy and the quad would each cover.
    EXPECT_EQ(static_cast<std::uint32_t*>(surface->pixels)[5], 0x11223344u);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Vexo::Engine
