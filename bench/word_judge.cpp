// Judging one typed word against a full 9×8 grid, as word entry does when the player submits:
// the empty-position test, the check against the grid, the unlock and the hidden-letter count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Models/Grid.h"
#include "game/Models/RuntimeGrid.h"

namespace {

using namespace Vexo;

// Eight horizontal words of nine letters, one a line: every cell of the 9×8 frame is used.
std::shared_ptr<Grid> NineByEight() {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<std::shared_ptr<GridWord>> words;
    for (int line = 0; line < 8; ++line) {
        std::string word;
        for (int k = 0; k < 9; ++k) word += alphabet[static_cast<std::size_t>((line * 3 + k) % 26)];
        words.push_back(std::make_shared<GridWord>(word, 1, line + 1, "H", "def", "def2"));
    }
    return std::make_shared<Grid>(std::move(words), "theme", std::vector<std::string>{"a"});
}

// What word entry does with a submitted text; answers the letters counted.
int Judge(RuntimeGrid& grid, const std::shared_ptr<GridWord>& entered, const std::u16string& text,
          const std::vector<char16_t>& unlockedLetters) {
    if (text.find(u'\0') != std::u16string::npos || !grid.CheckWord(text)) return -1;
    if (!grid.UnlockTypedWord(entered, text)) return -1;
    return static_cast<int>(std::count(unlockedLetters.begin(), unlockedLetters.end(), u'\0'));
}

// The last word of the grid, typed right: the longest search.
void JudgeRightWord(benchmark::State& state) {
    const auto source = NineByEight();
    const RuntimeGrid fresh(source);
    const auto entered = source->Words().back();
    const std::u16string text = entered->Word();
    for (auto _ : state) {
        state.PauseTiming();
        RuntimeGrid grid = fresh;
        state.ResumeTiming();
        const auto unlocked = grid.GetUnlockedLetters(entered);
        benchmark::DoNotOptimize(Judge(grid, entered, text, unlocked));
    }
}
BENCHMARK(JudgeRightWord);

// A full text that is no word of the grid: every word is compared and nothing changes.
void JudgeWrongWord(benchmark::State& state) {
    const auto source = NineByEight();
    RuntimeGrid grid(source);
    const auto entered = source->Words().back();
    const std::u16string text = u"ZZZZZZZZZ";
    for (auto _ : state) {
        const auto unlocked = grid.GetUnlockedLetters(entered);
        benchmark::DoNotOptimize(Judge(grid, entered, text, unlocked));
    }
}
BENCHMARK(JudgeWrongWord);

}  // namespace
