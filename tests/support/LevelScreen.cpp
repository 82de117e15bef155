/*
 * Sets up what the level views need around one grid, then spawns those views through the scene
 * harness. The constructor registers the services, opens a preference store in the temporary
 * folder and writes the grid to the shared level record; the destructor closes the store and
 * empties that record. The spawn methods come after that setup, and GridView is the one view that
 * is also given its content here.
 */
#include "support/LevelScreen.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/prefs/PreferenceStore.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Startup.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/LetterSelectView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/TopView.h"

namespace Vexo::Testing {

// "A1_06" reads content/grids/A1_06.json under the source folder. A word must have "mot", "col",
// "line" and "direction", or at() throws; the definitions, theme and letters may be absent and are
// then empty. Unlike WordsGrid, missing letters are not gathered from the words.
std::shared_ptr<Grid> LevelScreen::LoadGrid(const std::string& name) {
    const auto file = std::filesystem::path(VEXO_SOURCE_DIR) / "content" / "grids" / (name + ".json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("[LevelScreen] no grid " + file.string());
    const auto json = nlohmann::json::parse(in);
    std::vector<std::shared_ptr<GridWord>> words;
    for (const auto& w : json.at("words"))
        words.push_back(
            std::make_shared<GridWord>(w.at("mot").get<std::string>(), w.at("col").get<int>(),
                                       w.at("line").get<int>(), w.at("direction").get<std::string>(),
                                       w.value("def1", std::string()), w.value("def2", std::string())));
    return std::make_shared<Grid>(std::move(words), json.value("theme", std::string()),
                                  json.value("letters", std::vector<std::string>{}));
}

LevelScreen::LevelScreen(const std::string& gridFile) : LevelScreen(LoadGrid(gridFile)) {}

LevelScreen::LevelScreen(std::shared_ptr<Grid> grid)
    : sounds_(std::make_shared<RecordingSoundSystem>()), grid_(std::move(grid)) {
    Startup::RegisterTemplateTypes();
    Engine::Preferences::Open(data_ / "preferences.db");
    // Registered ahead of the SharedData::Get below, which fills the level record.
    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    Services::Register<ILocalizationService>(std::make_shared<RecordingLocalization>());
    Services::Register<ISoundSystem>(sounds_);
    auto level = SharedData::Get<LevelSharedData>();
    level->CurrentGrid = grid_;
    level->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(grid_);
    level->Score = 0;
}

LevelScreen::~LevelScreen() {
    // The store's file lies in data_, so it is closed here, while that member still exists.
    Engine::Preferences::Close();
    SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid.reset();
    SharedData::Get<LevelSharedData>()->CurrentGrid.reset();
}

Engine::Ref<TopView> LevelScreen::SpawnTopView() {
    return harness_.Spawn<TopView>();
}

Engine::Ref<GridView> LevelScreen::SpawnGridView() {
    auto view = harness_.Spawn<GridView>();
    // When the view is already gone the setup is skipped, yet the frame still runs and the
    // reference is returned as it is, so a test should check it.
    if (auto* grid = view.Get()) grid->SetupGrid();
    harness_.Frames(1);
    return view;
}

Engine::Ref<KeyboardView> LevelScreen::SpawnKeyboard() {
    return harness_.Spawn<KeyboardView>();
}

Engine::Ref<EnterWordView> LevelScreen::SpawnEnterWord() {
    return harness_.Spawn<EnterWordView>();
}

Engine::Ref<QuestionView> LevelScreen::SpawnQuestion() {
    return harness_.Spawn<QuestionView>();
}

Engine::Ref<LetterSelectView> LevelScreen::SpawnLetterSelect() {
    return harness_.Spawn<LetterSelectView>();
}

}  // namespace Vexo::Testing
