#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "support/PlayerAction.h"

namespace Vexo {
class Grid;
class LevelController;
struct Level;
}  // namespace Vexo

namespace Vexo::Testing {

class ScriptedPlayer;
class RecordingRouter;

// A grid of these words, horizontal, one a line; its letter list is `letters`, or the words'
// own letters (each once, in alphabetical order) when none are given.
std::shared_ptr<Grid> WordsGrid(const std::vector<std::string>& words, std::vector<std::string> letters = {});
// A level "level_<number>" of that type ("Step1", "Step2", "Mission", ...) over the grids.
std::shared_ptr<Level> MakeLevel(int number, std::string type, std::vector<std::shared_ptr<Grid>> grids);
// The level is the one in play on its grid `gridIndex` (none: no grid), with a fresh grid in
// play and the normal step states.
void PutInPlay(const std::shared_ptr<Level>& level, int gridIndex = 0);
// Plays a level step by step, each step waiting for the wait it answers, over frames of one
// length.
class LevelDriver {
public:
    explicit LevelDriver(ScriptedPlayer& player, double frameSeconds = 1.0 / 30.0)
        : player_(player), frameSeconds_(frameSeconds) {}

    // Waits until the grid awaits a swipe, swipes `word`, types `typed` once the keyboard
    // waits for a key and, when `submit`, presses submit on the next frame; returns once that
    // entry has ended (without submit, once the text is typed). False when a step never came
    // within `maxSeconds`.
    bool EnterWord(const std::string& word, const std::string& typed, bool submit = true,
                   double maxSeconds = 60.0);
    // Until a view (of that class, when named) waits for an action of the kind.
    bool RunUntilWaiting(PlayerAction::Kind kind, std::string_view view = {}, double maxSeconds = 60.0);
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 60.0);
    template <class T>
    bool Run(const Task<T>& task, double maxSeconds = 200.0) {
        return RunUntil([&] { return task.IsCompleted(); }, maxSeconds);
    }
    void Frame();

private:
    ScriptedPlayer& player_;
    double frameSeconds_;
};

// The level screen as the router runs it: a fresh controller on the screen's token, which the
// router cancels at the next route.
struct RoutedLevel {
    explicit RoutedLevel(ScriptedPlayer& player);
    // A level still running when the test ends is left and let unwind before it goes.
    ~RoutedLevel();

    Task<void> Start();

    ScriptedPlayer& player;
    std::shared_ptr<RecordingRouter> router;
    CancellationSource screen;
    std::unique_ptr<LevelController> controller;
};

// From now on the gameplay configuration is the shipped one with this step-2 countdown.
void UseStep2Timer(float seconds);

}  // namespace Vexo::Testing
