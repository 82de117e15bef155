// One frame of the level screen at 1080 x 1920: the 9 x 8 crossword, the keyboard, the top bar
// with its countdown running and the row of a word being typed, on the game's own templates
// and art. Updates, tweens, layout and drawing into the off-screen surface. The Steady, Busy
// and Whole frames stand next to a bare clear of the same surface: the screen running (its
// countdown ticking once a second), a popup sliding in over it, and the screen running with
// every frame painted whole. LevelEnd* put the game's level-end popup over the level: up and
// still (Steady), its window sliding in by 40 px a frame (Busy), and painted whole. Run by
// hand: build/bench_level_screen
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrameBench.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/LevelEndView.h"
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
// The level-end popup of a won level over the level screen; `slide` moves its window up from
// below the screen and over again, as it comes in.
void RunLevelEnd(benchmark::State& state, bool whole, bool slide) {
    Testing::LevelScreen screen(Testing::WordsGrid(Words()));
    if (!SetUp(screen)) {
        state.SkipWithError("a level view did not spawn");
        return;
    }
    SharedData::Get<GameplayTimerContainer>()->Value().Stop();
    auto& harness = screen.Harness();
    auto end = harness.Spawn<LevelEndView>();
    auto* window = harness.Find("LevelEndView/Window");
    if (!end.Get() || window == nullptr) {
        state.SkipWithError("the level-end popup did not spawn");
        return;
    }
    end->SetButtons(false);
    end->ShowTitle(6);
    end->ShowStars(3);
    end->ShowDescription(100, 4200, false);
    end->UpdateView({});
    harness.Frames(60);
    harness.Render();
    harness.Renderer().SetFullRedraw(whole);
    auto* rect = window->GetRectTransform();
    const Engine::Vector2 rest = rect->AnchoredPosition();
    float offset = -1900.0f;
    Bench::TimeSteps(state, harness.Renderer(), [&] {
        if (slide) {
            offset = offset >= 0.0f ? -1900.0f : offset + 40.0f;
            rect->SetAnchoredPosition({rest.x, rest.y + offset});
        }
        harness.Frames(1);
        harness.Render();
    });
}

void BM_LevelEndSteady(benchmark::State& state) {
    RunLevelEnd(state, false, false);
}
void BM_LevelEndBusy(benchmark::State& state) {
    RunLevelEnd(state, false, true);
}
void BM_LevelEndWhole(benchmark::State& state) {
    RunLevelEnd(state, true, false);
}

BENCHMARK(BM_LevelScreenSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenBusy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelEndSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelEndBusy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelEndWhole)->Unit(benchmark::kMillisecond);

}  // namespace
