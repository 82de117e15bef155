/*
 * Loads the files in the assets folder through FileAssetCatalog and checks that they fit together
 * as a playable game. The fixture's Load fetches one asset by type and key, and the tests then
 * cross-check the results: the configuration against its XML fallback, levels against the tutorial
 * and map rules, and grids against the questions. The last test plays each linked grid in a
 * RuntimeGrid, which ties levels, grids and questions together through their keys and letters. No
 * test writes to the assets.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/text/Utf.h"
#include "game/AppConfig/AppConfigConfig.h"
#include "game/AppConfig/AppConfigXmlParser.h"
#include "game/Configs/GameplayConfig/GameplayConfig.h"
#include "game/Configs/GridsConfig.h"
#include "game/Configs/RateAppConfig.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/Localization/LocalizationConfig.h"
#include "game/Models/Level.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Models/World.h"
#include "game/Questions/QuestionConfig.h"

namespace Vexo {
namespace {

// The assets the content tool wrote, read back through the game's own catalogue.
class ShippedAssets : public ::testing::Test {
protected:
    // The status is checked straight after the request with nothing pumped in between, so the load
    // has to be complete when LoadAssetAsync returns. A failed status does not stop the test,
    // which is why callers assert the pointer where they go on to use it.
    template <class T>
    std::shared_ptr<T> Load(std::string_view key) {
        auto handle = catalog.LoadAssetAsync<T>(key);
        EXPECT_EQ(handle.Status(), Engine::AssetStatus::Succeeded) << key;
        return handle.Result();
    }

    Engine::FileAssetCatalog catalog{std::filesystem::path(VEXO_SOURCE_DIR) / "assets"};
};

TEST_F(ShippedAssets, EveryConfigurationLoadsAndTheXmlFallbackReadsTheSame) {
    const auto appConfig = Load<AppConfigConfig>("AppConfigConfig");
    ASSERT_TRUE(appConfig && appConfig->GetAppConfig());
    const auto text = Load<Engine::TextAsset>("app-config");
    ASSERT_TRUE(text);
    const auto fromXml = AppConfigXmlParser::Parse(text->text);
    // The fallback is compared by shape only, the number of worlds and of levels in each. The
    // world count is asserted first because the loop indexes both lists.
    ASSERT_EQ(fromXml->Worlds.size(), appConfig->GetAppConfig()->Worlds.size());
    for (std::size_t w = 0; w < fromXml->Worlds.size(); ++w) {
        EXPECT_EQ(fromXml->Worlds[w]->Levels.size(), appConfig->GetAppConfig()->Worlds[w]->Levels.size());
    }
    EXPECT_TRUE(Load<GameplayConfig>("GameplayConfig"));
    EXPECT_TRUE(Load<GameStateConfig>("GameStateConfig"));
    const auto localization = Load<LocalizationConfig>("LocalizationConfig");
    ASSERT_TRUE(localization);
    const auto tables = localization->GetSupportedLanguages();
    ASSERT_TRUE(tables.contains(SystemLanguage::French));
    EXPECT_EQ(tables.at(SystemLanguage::French).at("STEP1_GOOD_ANSWER"),
              "<color=#2A9D8F>Bonne réponse\u202F!</color>");
    // The raw table gives an asset key for each language, and that key must itself load as a text
    // asset.
    EXPECT_TRUE(Load<Engine::TextAsset>(localization->GetSupportedLanguagesRaw().at(SystemLanguage::French)));
    const auto rateApp = Load<RateAppConfig>("RateAppConfig");
    ASSERT_TRUE(rateApp);
    // With a start position of 0, rfind can match only at the beginning, so it returns 0 for a URL
    // with this prefix and npos otherwise.
    EXPECT_EQ(rateApp->URL().rfind("https://", 0), 0u);
}

// The first universe as the tutorials and the map need it.
TEST_F(ShippedAssets, TheFirstUniverseHasWhatTheTutorialsAndTheMapNeed) {
    const auto config = Load<AppConfigConfig>("AppConfigConfig")->GetAppConfig();
    ASSERT_GE(config->Worlds.size(), 2u);
    const auto& first = config->Worlds[0]->Levels;
    // Five levels are the minimum for the indices used below: 0 to 3 must be Step1 and 4 must be
    // Step2.
    ASSERT_GE(first.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first[i]->GetLevelType(), LevelType::Step1) << first[i]->Id;
    }
    EXPECT_EQ(first[4]->GetLevelType(), LevelType::Step2);
    EXPECT_NE(first[0]->RewardType, Currency::None);
    EXPECT_GT(first[0]->RewardQuantity, 0);

    // Declared outside the world loop so that numbering continues from world to world: after 20
    // levels in the first, the second must start at 21.
    int number = 0;
    std::set<std::string> achievementTypes;
    for (const auto& achievement : config->Achievements) {
        achievementTypes.insert(achievement->Type);
        EXPECT_NE(achievement->GetAchievementType(), AchievementType::Unknown) << achievement->Id;
    }
    // The set counts distinct types, so several achievements may share one without changing the
    // total.
    EXPECT_EQ(achievementTypes.size(), 7u) << "one achievement of every type";
    for (const auto& world : config->Worlds) {
        EXPECT_EQ(world->Levels.size(), 20u) << world->Id;
        EXPECT_GT(world->Chest.QuestionsReward, 0) << world->Id;
        int missions = 0;
        for (const auto& level : world->Levels) {
            EXPECT_EQ(level->LevelNum(), ++number) << "levels are numbered in map order";
            const std::size_t expectedGrids = level->GetLevelType() == LevelType::Mission ? 3u : 1u;
            EXPECT_NE(level->GetLevelType(), LevelType::Unknown) << level->Id;
            EXPECT_EQ(level->GridLinks.size(), expectedGrids) << level->Id;
            missions += level->GetLevelType() == LevelType::Mission ? 1 : 0;
        }
        EXPECT_GE(missions, 1) << world->Id;
    }
}

// Every grid can be won by the question round alone: each letter it asks for has a question,
// and asking letter after letter reveals every word. A step-2 grid offers the five letters the
// player turns over.
TEST_F(ShippedAssets, EveryGridIsPlayableWithTheShippedQuestions) {
    const auto grids = Load<GridsConfig>("GridsConfig");
    const auto questions = Load<QuestionConfig>("QuestionConfig");
    const auto config = Load<AppConfigConfig>("AppConfigConfig")->GetAppConfig();
    ASSERT_TRUE(grids && questions && config);

    std::map<std::string, int> perLetter;
    std::set<int> ids;
    for (const auto& question : questions->GetQuestions()) {
        // A letter seen for the first time starts at zero, so the map ends up holding the number
        // of questions for each letter.
        ++perLetter[question->Letter];
        EXPECT_TRUE(ids.insert(question->Id).second) << "question ids are unique";
    }
    std::map<std::string, std::shared_ptr<Grid>> byKey;
    for (const auto& entry : grids->Grids) {
        byKey[entry.Id] = entry.Grid;
    }

    for (const auto& world : config->Worlds) {
        for (const auto& level : world->Levels) {
            for (const auto& link : level->GridLinks) {
                // Fatal on purpose, since operator[] on the next line would insert a null grid for
                // an unknown link.
                ASSERT_TRUE(byKey.contains(link.Link)) << level->Id;
                const auto& grid = byKey[link.Link];
                // Only Step1 grids are exempt; the minimum of five letters applies to missions as
                // well as to Step2.
                if (level->GetLevelType() != LevelType::Step1) {
                    EXPECT_GE(grid->Letters().size(), 5u) << link.Link;
                }
                // Each link gets a fresh play state, so letters opened in one grid do not help the
                // next.
                RuntimeGrid play(grid);
                int asked = 0;
                // The limit on rounds ends the loop for a grid that never unlocks; the check after
                // the loop then reports its remaining words.
                while (play.LockedWordsCount() > 0 && asked < 26) {
                    const auto letter = play.GetNextLetter();
                    ASSERT_TRUE(letter && !letter->empty())
                        << link.Link << " has locked words but no letter to ask";
                    // Grid letters are UTF-16 while perLetter is keyed by the questions' UTF-8
                    // text, so the letter is converted before the lookup. A letter without
                    // questions reads as 0 and fails the minimum of 5.
                    const std::string text = Engine::Utf16ToUtf8(*letter);
                    EXPECT_GE(perLetter[text], 5) << "letter " << text << " of " << link.Link;
                    play.UnlockLetter(*letter);
                    // Words are checked after the letter is opened, so that this round's letter
                    // counts before the loop reads LockedWordsCount again.
                    play.CheckUnlockAllWords();
                    ++asked;
                }
                EXPECT_EQ(play.LockedWordsCount(), 0) << link.Link;
            }
        }
    }
}

}  // namespace
}  // namespace Vexo
