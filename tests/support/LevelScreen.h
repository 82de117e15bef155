#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace Vexo {
class EnterWordView;
class Grid;
class GridView;
class KeyboardView;
class LetterSelectView;
class QuestionView;
class TopView;
}  // namespace Vexo

namespace Vexo::Testing {

// The level screen's views on the game's own templates, over a shipped grid: the off-screen
// scene, French texts, recorded sounds, a scratch preference store, and the grid in play. A test spawns the
// views it needs, drives them as the level rules would, and looks at what a player sees.
class LevelScreen {
public:
    // `gridFile`: a grid of content/grids ("A1_06").
    explicit LevelScreen(const std::string& gridFile = "A1_06");
    explicit LevelScreen(std::shared_ptr<Grid> grid);
    ~LevelScreen();

    SceneHarness& Harness() { return harness_; }
    RecordingSoundSystem& Sounds() { return *sounds_; }
    const std::shared_ptr<Grid>& GridInPlay() const { return grid_; }

    // A shipped grid, read from content/grids.
    static std::shared_ptr<Grid> LoadGrid(const std::string& name);

    Engine::Ref<TopView> SpawnTopView();
    // Spawned and set up on the grid in play.
    Engine::Ref<GridView> SpawnGridView();
    Engine::Ref<KeyboardView> SpawnKeyboard();
    Engine::Ref<EnterWordView> SpawnEnterWord();
    Engine::Ref<QuestionView> SpawnQuestion();
    Engine::Ref<LetterSelectView> SpawnLetterSelect();

private:
    TempFolder data_{true};
    SceneHarness harness_;
    std::shared_ptr<RecordingSoundSystem> sounds_;
    std::shared_ptr<Grid> grid_;
};

}  // namespace Vexo::Testing
