// Large SVG pictures are rasterised in bands side by side: the joined bands must be the picture
// the rasteriser draws whole, and a document that cannot be cut is drawn whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/SvgBands.h"
#include "engine/resources/Texture2D.h"
#include "support/TempFolder.h"

namespace Vexo::Engine {
namespace {

using Testing::TempFolder;

const std::filesystem::path Shipped = std::filesystem::path(VEXO_SOURCE_DIR) / "assets" / "sprites";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The rasteriser's own picture of the whole document, in the textures' layout.
SurfacePtr DrawnWhole(const std::string& text) {
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SurfacePtr drawn(IMG_LoadSVG_RW(memory), SDL_FreeSurface);
    SDL_RWclose(memory);
    if (!drawn) return drawn;
    return SurfacePtr(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

Texture2D::Rgba PixelOf(const SDL_Surface& surface, int x, int y) {
    const Uint32 argb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x];
    return {static_cast<std::uint8_t>((argb >> 16) & 0xff), static_cast<std::uint8_t>((argb >> 8) & 0xff),
            static_cast<std::uint8_t>(argb & 0xff), static_cast<std::uint8_t>(argb >> 24)};
}

// A pixel as it is seen: its colour weighted by its opacity. With `straight`, the colour of a
// transparent pixel counts too (the rasteriser gives it its neighbours' for filtered drawing).
std::array<int, 4> Seen(const Texture2D::Rgba& pixel, bool straight) {
    const auto weigh = [&](int channel) { return straight ? channel : channel * pixel.a / 255; };
    return {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
}

int Distance(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

struct Difference {
    int largest = 0;         // of one channel, in levels of 255
    std::string at;          // where the largest is
    int beyondRounding = 0;  // pixels that differ by more than one level
    int offEdges = 0;        // of those, pixels whose neighbours in `want` all look like them
};

Difference Compare(const SDL_Surface& want, const Texture2D& got, bool straight) {
    Difference difference;
    for (int y = 0; y < want.h; ++y) {
        for (int x = 0; x < want.w; ++x) {
            const auto wanted = Seen(PixelOf(want, x, y), straight);
            const int distance = Distance(Seen(got.GetPixel(x, y), straight), wanted);
            if (distance > difference.largest) {
                difference.largest = distance;
                difference.at = std::to_string(x) + "," + std::to_string(y);
            }
            if (distance <= 1) continue;
            ++difference.beyondRounding;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < want.w && ny < want.h)
                        edge = Distance(Seen(PixelOf(want, nx, ny), straight), wanted) > 1;
                }
            if (!edge) ++difference.offEdges;
        }
    }
    return difference;
}

TEST(SvgBands, TheRootsCanvasIsReadOnlyWhereBandsComeOutAsTheWhole) {
    struct Case {
        const char* document;
        bool cut;
    } const cases[] = {
        {R"(<?xml version="1.0"?><!-- art --><svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 1080 1920"/>)",
         true},
        {"<svg width='300' viewBox='0,0 300 400' height='400'></svg>", true},
        {R"(<svg width="300" height="400"></svg>)", false},                            // no view box
        {R"(<svg width="300px" height="400px" viewBox="0 0 300 400"></svg>)", false},  // units
        {R"(<svg width="300" height="400" viewBox="0 0 300 200"></svg>)", false},      // two scales
        {R"(<svg width="300" height="400" viewBox="0 0 300 400" preserveAspectRatio="none"></svg>)", false},
        {R"(<svg width="300" height="400" viewBox="0 0 300"></svg>)", false},
        {R"(<g/><svg width="300" height="400" viewBox="0 0 300 400"></svg>)", false},  // not the root
        {R"(<svg width="300" height="400" viewBox="0 0 300 400)", false},              // cut short
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SvgBands::ReadCanvas(c.document).has_value(), c.cut) << c.document;

    const auto canvas = SvgBands::ReadCanvas(cases[0].document);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->width, 540);
    EXPECT_EQ(canvas->height, 960);
    EXPECT_EQ(canvas->viewHeight, 1920.0);
    const auto band = SvgBands::BandAt(*canvas, 1, 4);
    const auto document = SvgBands::BandDocument(cases[0].document, *canvas, band);
    ASSERT_TRUE(document);
    EXPECT_NE(document->find(R"(height="243" viewBox="0 476 1080 486")"), std::string::npos) << *document;
}

TEST(SvgBands, BandsCoverEveryRowOnceWithTheirMargins) {
    for (const int height : {960, 961, 130, 64, 7}) {
        SvgBands::Canvas canvas;
        canvas.width = 540;
        canvas.height = height;
        const int count = SvgBands::BandCount(canvas);
        int next = 0;
        for (int i = 0; i < count; ++i) {
            const auto band = SvgBands::BandAt(canvas, i, count);
            EXPECT_EQ(band.firstRow + band.keptFrom, next) << height << " band " << i;
            EXPECT_EQ(band.keptFrom, i == 0 ? 0 : 2);
            EXPECT_EQ(band.firstRow + band.rows, std::min(height, next + band.keptRows + 1));
            next += band.keptRows;
        }
        EXPECT_EQ(next, height);
    }
    SvgBands::Canvas small;
    small.width = 120;
    small.height = 120;
    EXPECT_EQ(SvgBands::BandCount(small), 1) << "a small picture is drawn whole";
}

// Rows that end exactly on and beside the first cut between bands (row 133 of 400): a
// transparent row there takes its colour from opaque neighbours in the other band, which only
// the margins can give. Left, the first row of the second band; right, the last of the first.
TEST(SvgBands, TransparentRowsAtACutGetTheColourTheyGetInTheWhole) {
    const TempFolder folder;
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400" viewBox="0 0 300 400">
      <rect x="0" y="83" width="150" height="50" fill="#FF0000"/>
      <rect x="0" y="134" width="150" height="60" fill="#0000FF"/>
      <rect x="150" y="83" width="150" height="49" fill="#00FF00"/>
      <rect x="150" y="133" width="150" height="60" fill="#FFFF00"/></svg>)";
    const auto canvas = SvgBands::ReadCanvas(document);
    ASSERT_TRUE(canvas);
    ASSERT_EQ(SvgBands::BandCount(*canvas), 3);
    ASSERT_EQ(SvgBands::BandAt(*canvas, 1, 3).firstRow + SvgBands::BandAt(*canvas, 1, 3).keptFrom, 133);
    folder.Write("cut.svg", document);
    const auto banded = Texture2D::Load((folder.Path() / "cut.svg").string());
    const auto whole = DrawnWhole(document);
    ASSERT_TRUE(banded);
    ASSERT_TRUE(whole);
    const Difference difference = Compare(*whole, *banded, true);
    EXPECT_EQ(difference.largest, 0) << "largest at " << difference.at;
}

TEST(SvgBands, ShippedPicturesInBandsAreThePicturesDrawnWholeUpToEdgeRounding) {
    for (const char* file : {"loading/stage.svg", "loading/logo.svg", "menu/play-button.svg",
                             "popups/host-body.svg", "menu/glow.svg", "menu/signin-button.svg"}) {
        const std::string text = ReadFile(Shipped / file);
        const auto canvas = SvgBands::ReadCanvas(text);
        ASSERT_TRUE(canvas) << file;
        ASSERT_GT(SvgBands::BandCount(*canvas), 1) << file;
        const auto whole = DrawnWhole(text);
        const auto banded = Texture2D::Load((Shipped / file).string());
        ASSERT_TRUE(whole) << file;
        ASSERT_TRUE(banded) << file;
        ASSERT_EQ(banded->Width(), whole->w) << file;
        ASSERT_EQ(banded->Height(), whole->h) << file;
        // A band's edges are followed from its own first row down, the whole's from the top, and
        // its curves are flattened from other numbers: where an edge crosses a pixel, the part
        // covered may come out a little otherwise, within the rasteriser's tolerance. Away from
        // edges, nothing may differ; a band drawn off its place or lost differs over rows.
        const Difference difference = Compare(*whole, *banded, false);
        EXPECT_EQ(difference.offEdges, 0) << file;
        EXPECT_LT(difference.beyondRounding, whole->w * whole->h / 50) << file;
    }
}

TEST(SvgBands, ADocumentThatCannotBeCutIsDrawnWhole) {
    const TempFolder folder;
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400" viewBox="0 0 600 400" preserveAspectRatio="xMinYMin meet">
      <circle cx="150" cy="200" r="120" fill="#FF5A8A"/></svg>)";
    folder.Write("whole.svg", document);
    const auto loaded = Texture2D::Load((folder.Path() / "whole.svg").string());
    const auto whole = DrawnWhole(document);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(whole);
    EXPECT_EQ(Compare(*whole, *loaded, true).largest, 0);
}

}  // namespace
}  // namespace Vexo::Engine
