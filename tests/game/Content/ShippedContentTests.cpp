/*
 * Loads the real assets folder through the game's config, grid and question providers, then plays
 * each grid of each level until no word is locked. The catalogue and the providers are set up
 * first, because the later loads read through them. The play loop ties the two kinds of content
 * together: the grid picks a letter, and a question must exist for it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/log/Log.h"
#include "engine/text/Utf.h"
#include "game/AppConfig/AppConfigProvider.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Grids/GridsProviderConfig.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Questions/QuestionProviderConfig.h"

namespace Vexo {
namespace {

// The shipped asset catalogue loads through the game's own providers, and every level of it
// can be played to the end by asking the letters the grid chooses.
TEST(ShippedContentTest, EveryLevelLoadsAndCanBePlayedThrough) {
    Engine::Assets::SetCatalog(
        std::make_shared<Engine::FileAssetCatalog>(std::string(VEXO_SOURCE_DIR) + "/assets"));
    Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
    auto grids = std::make_shared<GridsProviderConfig>();
    Services::Register<IGridsProvider>(grids);

    Engine::LogCapture log;
    // No frame loop runs in this test, so each load has to be complete by the time its call
    // returns.
    auto gridsLoaded = grids->InitAsync(nullptr, {});
    ASSERT_TRUE(gridsLoaded.IsCompletedSuccessfully());
    ASSERT_TRUE(gridsLoaded.Result());

    AppConfigProvider catalogue;
    auto loaded = catalogue.InitAsync();
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    // The capture was opened before the loads, so a fallback message logged during any of them
    // would be found here.
    EXPECT_FALSE(log.Contains("fallback to local file"));

    QuestionProviderConfig questions;
    ASSERT_TRUE(questions.InitAsync().IsCompletedSuccessfully());

    const auto config = catalogue.GetAppConfig();
    ASSERT_FALSE(config->GetUniverses().empty());
    int levels = 0;
    for (const auto& world : config->GetAllWorlds()) {
        for (const auto& level : world->Levels) {
            ++levels;
            for (const auto& grid : level->GetGrids()) {
                RuntimeGrid runtime(grid);
                // The limit of 64 letters ends the loop when a grid stops making progress; the
                // count checked after it then fails for that level instead of the test hanging.
                for (int asked = 0; asked < 64 && runtime.LockedWordsCount() > 0; ++asked) {
                    const auto letter = runtime.GetNextLetter();
                    ASSERT_TRUE(letter) << level->Id;
                    // The grid gives its letter in UTF-16 while questions are looked up by UTF-8
                    // text, hence the conversion.
                    ASSERT_NE(questions.Get(Engine::Utf16ToUtf8(*letter)), nullptr) << level->Id;
                    // The letter is opened before the words are checked, so that a word completed
                    // by it can leave the locked count that drives the loop.
                    runtime.UnlockLetter(*letter);
                    runtime.CheckUnlockAllWords();
                }
                EXPECT_EQ(runtime.LockedWordsCount(), 0) << level->Id;
            }
        }
    }
    // Without this, a catalogue with no levels would pass, since the loops above would check
    // nothing.
    EXPECT_GT(levels, 0);
    Engine::Assets::SetCatalog(nullptr);
}

}  // namespace
}  // namespace Vexo
