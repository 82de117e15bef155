// One whole step-2 level played headless on the virtual clock: the letter choice, the grid
// shown, two words swiped and typed, the victory with its host line and reward. The flow tests
// play dozens of such levels, so this is what keeps them fast.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Gameplay/Step2/GameplayControllerStep2.h"
#include "game/Models/Grid.h"
#include "support/LevelFixtures.h"
#include "support/ScriptedPlayer.h"

namespace {

using namespace Vexo;

void WholeStep2Level(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Testing::ScriptedPlayer player;
            const std::vector<std::string> letters = {"V", "W", "X", "Y", "Z", "C", "H",
                                                      "I", "E", "N", "L", "O", "U", "P"};
            Testing::PutInPlay(
                Testing::MakeLevel(7, "Step2", {Testing::WordsGrid({"CHIEN", "LOUP"}, letters)}));
            for (const char* letter : {"V", "W", "X", "Y", "Z"}) player.TurnLetter(0.0, letter);
            Testing::LevelDriver play(player);
            state.ResumeTiming();

            const auto run = GameplayControllerStep2::StartAsync();
            const bool played =
                play.EnterWord("CHIEN", "CHIEN") && play.EnterWord("LOUP", "LOUP") && play.Run(run);
            if (!played || !run.Result()) state.SkipWithError("the level was not won");

            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(WholeStep2Level)->Unit(benchmark::kMillisecond);

}  // namespace
