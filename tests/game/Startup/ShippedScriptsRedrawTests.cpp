#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace Vexo {
namespace {

namespace fs = std::filesystem;

// Every shipped script that takes screenshots, as a player runs it from the checkout.
std::vector<fs::path> ShippedScripts() {
    std::vector<fs::path> scripts;
    const fs::path folder = fs::path(VEXO_SOURCE_DIR) / "tests" / "scripts";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        if (Testing::TempFolder::Read(entry.path()).find("screenshot ") == std::string::npos) continue;
        scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// A screenshot's pixels, one 32-bit RGBA word each; empty when the file is no readable PNG.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;
};

Pixels Load(const fs::path& png) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface loaded(IMG_Load(png.string().c_str()), &SDL_FreeSurface);
    if (!loaded) return {};
    Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!surface) return {};
    Pixels pixels{surface->w, surface->h, {}};
    pixels.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&pixels.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w)], row,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    return pixels;
}

// The PNGs a run wrote, by their path inside the run's folder.
std::vector<fs::path> PngsUnder(const fs::path& folder) {
    std::vector<fs::path> pngs;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            pngs.push_back(fs::relative(entry.path(), folder));
        }
    }
    std::sort(pngs.begin(), pngs.end());
    return pngs;
}

// The line a failed run ended on: "FILE:LINE: step: reason", or empty.
std::string StopOf(const fs::path& script, const fs::path& out) {
    std::istringstream lines(Testing::TempFolder::Read(out));
    const std::string prefix = script.string() + ":";
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return {};
}

// Plays `script` headless from `folder` (where its screenshots land); the exit status is 0
// when every step passed. A headless run starts its clock at the wall clock's time, and the
// game keeps some times to the second, so a countdown on screen depends on where in its second
// the run began: every run starts just after a whole second, so that runs show the same.
int Play(const fs::path& script, const fs::path& folder, bool fullRedraw) {
    fs::create_directories(folder);
    // Under the sanitizer build the leak check at the executable's exit would stand for the
    // script's own outcome; what the script drew is what is looked at here.
    const std::string command = "cd '" + folder.string() + "' && ASAN_OPTIONS=detect_leaks=0 " +
                                "VEXO_FULL_REDRAW=" + (fullRedraw ? "1 " : "0 ") + "'" +
                                std::string(VEXO_EXECUTABLE) + "' --headless --script '" + script.string() +
                                "' > out.txt 2>&1";
    using namespace std::chrono;
    const auto now = system_clock::now();
    std::this_thread::sleep_until(ceil<seconds>(now) + milliseconds(20));
    return std::system(command.c_str());
}

// Painting only what changed must never show: each shipped script, played as it ships and with
// every frame painted whole, writes the very same PNG files. Each way is played twice; a PNG
// that differs between two runs of the same way shows the script's own timing (a countdown
// caught on another second), not the painting, and is left out of the comparison.
TEST(ShippedScripts, WriteTheSamePngsWhetherFramesArePaintedInPartsOrWhole) {
    const auto scripts = ShippedScripts();
    if (scripts.empty()) GTEST_SKIP() << "no script in tests/scripts";
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        Testing::TempFolder runs;
        const fs::path folders[] = {runs / "parts", runs / "whole", runs / "parts-again",
                                    runs / "whole-again"};
        // A script that stops at a failing step (the game moved on under it) still shows what
        // it drew up to there; it must stop at the same step whichever way frames are painted.
        int status[4];
        for (int run = 0; run < 4; ++run) status[run] = Play(script, folders[run], run % 2 == 1);
        const std::string stop = StopOf(script, folders[0] / "out.txt");
        for (int run = 1; run < 4; ++run) {
            ASSERT_EQ(status[run], status[0]) << Testing::TempFolder::Read(folders[run] / "out.txt");
            ASSERT_EQ(StopOf(script, folders[run] / "out.txt"), stop);
        }
        if (status[0] != 0) std::printf("%s\n  (the screenshots before it are compared)\n", stop.c_str());
        const auto pngs = PngsUnder(folders[0]);
        // A script that cannot even reach its first screenshot (a fixture it cannot find) shows
        // nothing to compare.
        ASSERT_FALSE(pngs.empty()) << "no screenshot taken; " << stop;
        for (const auto& folder : folders) {
            ASSERT_EQ(pngs, PngsUnder(folder)) << "every run takes the same screenshots";
        }

        for (const auto& png : pngs) {
            SCOPED_TRACE(png.string());
            Pixels shots[4];
            for (int run = 0; run < 4; ++run) {
                shots[run] = Load(folders[run] / png);
                ASSERT_FALSE(shots[run].rgba.empty()) << "unreadable screenshot";
                ASSERT_EQ(shots[run].width, shots[0].width);
                ASSERT_EQ(shots[run].height, shots[0].height);
            }
            // A pixel that differs between two runs painted the same way shows the script's own
            // timing (a countdown caught on another second), not the painting: it is left out.
            std::size_t varying = 0;
            std::size_t differing = 0;
            std::size_t firstDiffering = 0;
            for (std::size_t i = 0; i < shots[0].rgba.size(); ++i) {
                if (shots[0].rgba[i] != shots[2].rgba[i] || shots[1].rgba[i] != shots[3].rgba[i]) {
                    ++varying;
                } else if (shots[0].rgba[i] != shots[1].rgba[i]) {
                    if (differing++ == 0) firstDiffering = i;
                }
            }
            const auto width = static_cast<std::size_t>(shots[0].width);
            EXPECT_EQ(differing, 0u) << "pixels differ from the frame painted whole, the first at ("
                                     << firstDiffering % width << ", " << firstDiffering / width << ")";
            EXPECT_LT(varying * 2, shots[0].rgba.size()) << "most of the screenshot changes from run to run";
            if (varying > 0) {
                std::printf("%s: %s: %zu pixels change from run to run; the other pixels are compared\n",
                            script.filename().c_str(), png.c_str(), varying);
            }
        }
    }
}

}  // namespace
}  // namespace Vexo
