// One frame of the level screen at 1080 x 1920: the 9 x 8 crossword, the keyboard, the top bar
// with its countdown running and the row of a word being typed, on the game's own templates
// and art. Updates, tweens, layout and drawing into the off-screen surface. The Steady, Busy
// and Whole frames stand next to a bare clear of the same surface: the screen running (its
// countdown ticking once a second), a popup sliding in over it, and the screen running with
// every frame painted whole. Run by
// hand: build/bench_level_screen
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrameBench.h"
#include "engine/scene/SceneManager.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/TopView.h"
#include "support/LevelFixtures.h"
#include "support/LevelScreen.h"

using namespace Vexo;

namespace {

// Brings the level screen up mid-question, or answers false.
bool SetUp(Testing::LevelScreen& screen) {
    auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
    for (const char16_t* letter : {u"A", u"E", u"I", u"O", u"U", u"R", u"S", u"T"})
        grid->UnlockLetter(letter);
    auto top = screen.SpawnTopView();
    auto view = screen.SpawnGridView();
    auto keyboard = screen.SpawnKeyboard();
    auto row = screen.SpawnEnterWord();
    if (!top.Get() || !view.Get() || !keyboard.Get() || !row.Get()) return false;
    top->SetLevelLabel(6);
    top->DisplayForStep1();
    view->UpdateView(false);
    auto init = row->InitAsync({u'\0', u'B', u'C', u'\0', u'E', u'F', u'\0'});
    screen.Harness().Time().RunUntilDone(init, 30);
    row->SetText(u"ABC");
    keyboard->SetControlButtonsVisible(true);
    SharedData::Get<GameplayTimerContainer>()->Value().Start(600.0f);
    // Slid in, every text drawn once.
    screen.Harness().Frames(30);
    screen.Harness().Render();
    return true;
}

std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (int line = 0; line < 8; ++line) {
        std::string word;
        for (int k = 0; k < 9; ++k) word += static_cast<char>('A' + (line * 3 + k) % 26);
        words.push_back(word);
    }
    return words;
}

void BM_LevelScreenFrame(benchmark::State& state) {
    Testing::LevelScreen screen(Testing::WordsGrid(Words()));
    if (!SetUp(screen)) {
        state.SkipWithError("a level view did not spawn");
        return;
    }
    for (auto _ : state) {
        screen.Harness().Frames(1);
        screen.Harness().Render();
    }
    SharedData::Get<GameplayTimerContainer>()->Value().Stop();
}

void RunAgainstClear(benchmark::State& state, bool whole, bool popup) {
    Testing::LevelScreen screen(Testing::WordsGrid(Words()));
    if (!SetUp(screen)) {
        state.SkipWithError("a level view did not spawn");
        return;
    }
    auto& harness = screen.Harness();
    harness.Renderer().SetFullRedraw(whole);
    std::function<void()> slide = [] {};
    if (popup) slide = Bench::SlideIn(Bench::BuildPopup(100), 40.0f);
    // Frames as they run: the countdown ticks once every 30 of them.
    Bench::TimeSteps(state, harness.Renderer(), [&] {
        slide();
        harness.Frames(1);
        harness.Render();
    });
    SharedData::Get<GameplayTimerContainer>()->Value().Stop();
}

void BM_LevelScreenSteady(benchmark::State& state) {
    RunAgainstClear(state, false, false);
}
void BM_LevelScreenBusy(benchmark::State& state) {
    RunAgainstClear(state, false, true);
}
void BM_LevelScreenWhole(benchmark::State& state) {
    RunAgainstClear(state, true, false);
}
BENCHMARK(BM_LevelScreenSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenBusy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
