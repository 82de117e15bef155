#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace Vexo {
namespace {

namespace fs = std::filesystem;

// Every shipped script, as a player runs it from the checkout.
std::vector<fs::path> ShippedScripts() {
    std::vector<fs::path> scripts;
    const fs::path folder = fs::path(VEXO_SOURCE_DIR) / "tests" / "scripts";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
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
                                (fullRedraw ? "VEXO_FULL_REDRAW=1 " : "") + "'" +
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
        for (const auto& folder : folders) {
            ASSERT_EQ(pngs, PngsUnder(folder)) << "every run takes the same screenshots";
        }

        int compared = 0;
        for (const auto& png : pngs) {
            std::string shots[4];
            for (int run = 0; run < 4; ++run) shots[run] = Testing::TempFolder::Read(folders[run] / png);
            if (shots[0] != shots[2] || shots[1] != shots[3]) {
                std::printf("%s: %s changes from run to run; not compared\n", script.filename().c_str(),
                            png.c_str());
                continue;
            }
            ++compared;
            EXPECT_TRUE(shots[0] == shots[1]) << png.string() << " differs from the frame painted whole";
        }
        if (!pngs.empty()) {
            EXPECT_GT(compared, 0) << "no screenshot of the script is the same from run to run";
        }
    }
}

}  // namespace
}  // namespace Vexo
