/*
 * Runs LegacySaveDataImporter against real files in a temporary folder and checks what reaches the
 * game state, what is deleted and how often the state is saved. The fixture points the importer's
 * static root at that folder and registers in-memory state and config providers. A test then
 * writes one or more candidate folders with WriteFolder(), calls Import() and reads the result
 * through State(). Permissions have to be set before Import(), and the static root and permissions
 * are put back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/LegacySaveData/LegacySaveDataImporter.h"
#include "game/LegacySaveData/StoragePermissions.h"
#include "game/Models/Achievement.h"
#include "game/Models/AchievementData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// Keeps the state in memory and counts the saves, so a test can tell one combined save from
// several.
class FakeStateProvider final : public IGameStateProvider {
public:
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    int saves = 0;

    SaveEvent& OnSave() override { return onSave_; }
    Task<std::shared_ptr<GameState>> LoadStateAsync() override {
        return Task<std::shared_ptr<GameState>>::FromResult(state);
    }
    // Keeps the pointer it is given and makes no copy, so `state` may become a different object
    // here. Read it again after a save instead of holding on to the old one.
    Task<void> SaveStateAsync(std::shared_ptr<GameState> saved) override {
        state = std::move(saved);
        ++saves;
        return {};
    }
    // Changes the state in place and then goes through SaveStateAsync(), so one modification
    // counts as one save.
    Task<void> ModifyStateAsync(std::function<void(GameState&)> func) override {
        func(*state);
        return SaveStateAsync(state);
    }
    Task<void> DeleteStateAsync() override { return {}; }

private:
    SaveEvent onSave_;
};

class FakeAppConfigProvider final : public IAppConfigProvider {
public:
    std::shared_ptr<AppConfig> config = std::make_shared<AppConfig>();
    Task<> InitAsync() override { return {}; }
    std::shared_ptr<AppConfig> GetAppConfig() const override { return config; }
};

// Notes each request and grants nothing in return: `granted` changes only if a test fills it. A
// permission that was denied before the request is therefore still denied after it.
class ScriptedPermissions final : public IStoragePermissions {
public:
    // The transparent comparator lets contains() look up a string_view without building a
    // std::string.
    std::set<std::string, std::less<>> granted;
    std::vector<std::string> requested;
    bool HasPermission(std::string_view permission) const override { return granted.contains(permission); }
    void RequestPermission(std::string_view permission) override { requested.emplace_back(permission); }
};

using Files = std::map<std::string, std::string>;

// The files of a folder of the previous edition with some progress in every one of them.
Files CompleteFolder() {
    // Maps file names to their text. Each call returns a new map, so a test can spoil or replace
    // one entry without touching another test's files.
    return {
        {"bonus", R"({"letter":3,"bomb":2,"definition":1})"},
        {"chest_explanation", "true"},
        {"credits", "42"},
        {"crossPromoIsActive", "false"},
        {"crossPromoUrl", "https://example.org"},
        {"exploits", R"({"partie_3":3})"},
        {"lastSession", "12/24/2019 10:00:00"},
        {"levels", R"({"level_1":{"bestVexo":false,"status":"done","bestScore":120,"bestPercent":80}})"},
        {"vexoId", "1234"},
        {"userFtu", "true"},
        {"userInciteFacebook", "false"},
        {"userNotation", "true"},
    };
}

class LegacyImportTest : public ::testing::Test {
protected:
    LegacyImportTest() {
        // The root has to be set before Folder() is used, since the paths come from the importer
        // and WriteFolder() expects them to lie under this root.
        LegacySaveDataImporter::SetRoot(root_.Path());
        Services::Register<IGameStateProvider>(states_);
        Services::Register<IAppConfigProvider>(configs_);
        // The question stock is set through the refill timer, a shared object.
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        // The quantities 3, 5 and 0 are the thresholds the exploits are measured against: a
        // progress of 3 achieves "partie_3", while 2 leaves "partie_5" open.
        auto achievement = std::make_shared<Achievement>();
        achievement->Id = "partie_3";
        achievement->Quantity = 3;
        configs_->config->Achievements.push_back(achievement);
        auto five = std::make_shared<Achievement>();
        five->Id = "partie_5";
        five->Quantity = 5;
        configs_->config->Achievements.push_back(five);
        auto free = std::make_shared<Achievement>();
        free->Id = "gratuit";
        free->Quantity = 0;
        configs_->config->Achievements.push_back(free);
    }
    ~LegacyImportTest() override {
        // Root and permissions are static in the importer and would otherwise carry over into the
        // next test, with a root that belonged to this one.
        LegacySaveDataImporter::SetRoot({});
        LegacySaveDataImporter::SetPermissions(nullptr);
    }

    std::filesystem::path Folder(int index) const { return LegacySaveDataImporter::Folders().at(index); }
    // Root_.Write() takes a path relative to the temporary root, so the importer's full path is
    // cut down first. Files already in the folder and not named in `files` stay as they are.
    void WriteFolder(int index, const Files& files) const {
        std::filesystem::create_directories(Folder(index));
        for (const auto& [name, text] : files)
            root_.Write((Folder(index) / name).lexically_relative(root_.Path()).string(), text);
    }
    void Import() const { LegacySaveDataImporter::LoadData().Result(); }
    // Follows the provider's current pointer at each call, so it also sees a state that a save or
    // a test has swapped in.
    GameState& State() const { return *states_->state; }

    Testing::TempFolder root_;
    std::shared_ptr<FakeStateProvider> states_ = std::make_shared<FakeStateProvider>();
    std::shared_ptr<FakeAppConfigProvider> configs_ = std::make_shared<FakeAppConfigProvider>();
};

TEST_F(LegacyImportTest, WithoutOldSavesOnlyTheMarkIsSet) {
    auto permissions = std::make_shared<ScriptedPermissions>();
    LegacySaveDataImporter::SetPermissions(permissions);
    LogCapture log;
    Import();
    // One miss is logged for each place looked in, so this number has to follow the importer's
    // list of folders.
    EXPECT_EQ(log.Count("[LegacySaveDataImporter] Old saves not found: "), 6u);
    EXPECT_TRUE(permissions->requested.empty());
    EXPECT_FALSE(log.Contains("[Android]"));
    EXPECT_TRUE(State().IsMergedWithLegacySaves);
    EXPECT_EQ(states_->saves, 1);

    // Once marked, a later start does nothing at all.
    WriteFolder(0, CompleteFolder());
    Import();
    EXPECT_EQ(states_->saves, 1);
    EXPECT_TRUE(std::filesystem::exists(Folder(0)));
}

// Folders count in index order: 1 comes before 3, so the letters must end up as 3 and not as the 9
// of the older folder.
TEST_F(LegacyImportTest, TheFirstCompleteFolderIsAppliedAndEveryFolderRemoved) {
    WriteFolder(1, CompleteFolder());
    auto older = CompleteFolder();
    older["bonus"] = R"({"letter":9,"bomb":9,"definition":9})";
    WriteFolder(3, older);
    auto permissions = std::make_shared<ScriptedPermissions>();
    LegacySaveDataImporter::SetPermissions(permissions);

    LogCapture log;
    Import();
    // Both log lines report False because the fake grants nothing. The import still goes ahead: a
    // refused permission does not stop it when the files can be read.
    EXPECT_TRUE(
        log.Contains("[LegacySaveDataImporter] [Android] Requesting write permission because canRead=False "
                     "canWrite=False"));
    EXPECT_EQ(permissions->requested, std::vector<std::string>{"android.permission.WRITE_EXTERNAL_STORAGE"});
    EXPECT_TRUE(
        log.Contains("[LegacySaveDataImporter] [Android] Granted permissions: canRead=False canWrite=False"));
    EXPECT_EQ(log.Count("[LegacySaveDataImporter] Parsing old saves: "), 1u);

    EXPECT_EQ(State().Letters, 3);
    EXPECT_EQ(State().Bombs, 2);
    EXPECT_EQ(State().Definitions, 1);
    EXPECT_TRUE(State().WasShownChestExplanation);
    EXPECT_TRUE(State().WasShownRateApp);
    EXPECT_EQ(State().RawQuestions(), 42);
    // The folder holds a single exploit, "partie_3" with 3, which reaches the configured quantity
    // of 3.
    ASSERT_EQ(State().achievementDatas.size(), 1u);
    EXPECT_TRUE(State().achievementDatas[0]->isAchieved);
    const auto level = State().GetLevel("level_1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->BestPercent, 80);
    EXPECT_EQ(level->BestScore, 120);
    EXPECT_TRUE(level->ClaimedReward);

    EXPECT_FALSE(std::filesystem::exists(Folder(1)));
    EXPECT_FALSE(std::filesystem::exists(Folder(3)));  // a stale copy of what was imported
    // Two folders are removed although only one was parsed. The removal covers every folder found,
    // not just the imported one.
    EXPECT_EQ(log.Count("[LegacySaveDataImporter] Removing old saves: "), 2u);
    EXPECT_TRUE(State().IsMergedWithLegacySaves);
    // Progress and mark go out in one save, so no saved state holds the progress without the mark.
    EXPECT_EQ(states_->saves, 1);
}

// A folder is taken whole or not at all: one bad file keeps the good files beside it from being
// applied, and keeps the folder on disk.
TEST_F(LegacyImportTest, AFolderThatCannotBeReadIsKeptAndNothingOfItApplied) {
    struct Case {
        const char* name;
        std::string file;
        std::optional<std::string> text;  // none: the file is missing
    };
    // The last case is well-formed JSON holding the largest signed 64-bit number, so it covers a
    // value refused for its range and not for its syntax.
    const std::vector<Case> cases = {
        {"missing lastSession", "lastSession", std::nullopt},
        {"levels not JSON", "levels", "{\"level_1\": "},
        {"exploits not an object", "exploits", "[1, 2]"},
        {"bonus not JSON", "bonus", "letter=3"},
        {"mission time past the last date", "levels",
         R"({"level_2":{"bestPercent":10,"missionTime":9223372036854775807}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so state, save count and folders are reset by hand. Folder
        // 0 in particular is still there after each case, because the importer keeps it.
        states_->state = std::make_shared<GameState>();
        states_->saves = 0;
        std::filesystem::remove_all(root_.Path() / "data");
        std::filesystem::remove_all(root_.Path() / "mnt");
        auto broken = CompleteFolder();
        if (c.text)
            broken[c.file] = *c.text;
        else
            broken.erase(c.file);
        WriteFolder(0, broken);

        LogCapture log;
        Import();
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "[LegacySaveDataImporter] Old saves in " + Folder(0).string()));
        EXPECT_TRUE(std::filesystem::exists(Folder(0)));
        EXPECT_TRUE(std::filesystem::exists(Folder(0) / "bonus") || c.file == "bonus");
        // The run saves once but leaves the mark unset, which is what makes the next Import() look
        // through the folders again.
        EXPECT_FALSE(State().IsMergedWithLegacySaves);
        EXPECT_EQ(State().Letters, 0);
        EXPECT_TRUE(State().achievementDatas.empty());
        EXPECT_EQ(states_->saves, 1);

        // The next folder is tried and applied on its own; the kept folder stays for a later
        // start, which applies nothing twice.
        auto next = CompleteFolder();
        // Fives instead of threes show which folder was applied: 3 letters would mean that the
        // broken folder 0 got through.
        next["bonus"] = R"({"letter":5,"bomb":5,"definition":5})";
        WriteFolder(1, next);
        Import();
        EXPECT_EQ(State().Letters, 5);
        EXPECT_FALSE(std::filesystem::exists(Folder(1)));
        EXPECT_TRUE(std::filesystem::exists(Folder(0)));
        EXPECT_FALSE(State().IsMergedWithLegacySaves);
        // With the mark still unset the next import runs again. Letters staying at 1, and not
        // returning to 5 or 3, shows that it adds nothing a second time.
        State().Letters = 1;  // spent since
        Import();
        EXPECT_EQ(State().Letters, 1);
        EXPECT_EQ(State().achievementDatas.size(), 1u);
    }
}

TEST_F(LegacyImportTest, FlagsAreOnlyEverSetAndAStockThatIsNoNumberIsLeftAlone) {
    State().WasShownChestExplanation = true;
    State().WasShownRateApp = true;
    State().SetRawQuestions(7);
    auto files = CompleteFolder();
    files["chest_explanation"] = "false";
    files["userNotation"] = "TRUE";
    // Starts with digits on purpose: a parser that stops at the first non-digit would read 12, but
    // the whole text must be a number, so the stock stays at 7.
    files["credits"] = "12 questions";
    WriteFolder(0, files);
    Import();
    EXPECT_TRUE(State().WasShownChestExplanation);
    EXPECT_TRUE(State().WasShownRateApp);
    EXPECT_EQ(State().RawQuestions(), 7);
    EXPECT_EQ(State().Letters, 3);  // the rest of the folder was imported
    EXPECT_TRUE(State().IsMergedWithLegacySaves);
}

TEST_F(LegacyImportTest, ExploitsImportProgressOrTheAchievedFlag) {
    auto files = CompleteFolder();
    // Numbers become progress, and booleans set the flag with progress 0. "inconnu" and
    // "partie_3_bis" have no configured achievement, so they keep their progress of 7 and 3
    // without being achieved; the second also shows that an id must match in full.
    files["exploits"] = R"({"partie_3": 3, "partie_5": 2, "vu": true, "pas_vu": false, "inconnu": 7,
                            "gratuit": "oui", "partie_3_bis": 3.0})";
    WriteFolder(0, files);
    LogCapture log;
    Import();
    struct Expected {
        std::string id;
        int progress;
        bool achieved;
    };
    const std::vector<Expected> expected = {
        {"partie_3", 3, true},      {"partie_5", 2, false}, {"vu", 0, true},
        {"pas_vu", 0, false},       {"inconnu", 7, false},  {"gratuit", 0, true},
        {"partie_3_bis", 3, false},
    };
    const auto& datas = State().achievementDatas;
    // Stops the test on a wrong size, as the loop below indexes both lists. The comparison by
    // position also requires the entries to keep the order of the file.
    ASSERT_EQ(datas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(datas[i]->id, expected[i].id);
        EXPECT_EQ(datas[i]->progress, expected[i].progress);
        EXPECT_EQ(datas[i]->isAchieved, expected[i].achieved);
    }
    EXPECT_TRUE(log.Contains(
        "[LegacyAchievements] Applying achievement [partie_3:3]: id=partie_3 progress=3 isAchieved=True"));
}

TEST_F(LegacyImportTest, LevelRecordsMergeIntoTheCompletedLevelsAndChests) {
    // The test holds on to this object to show that the import updates the existing level in place
    // instead of replacing it.
    auto kept = std::make_shared<GameLevel>();
    kept->Id = "level_2";
    kept->BestScore = 500;
    kept->BestPercent = 50;
    State().CompletedLevels.push_back(kept);

    auto files = CompleteFolder();
    // World entries feed the chests and level entries the completed levels. For level_3 the status
    // "vexo" outweighs the 40 percent and gives 100; an unlocked mission2 gives step 1 and an
    // unlocked mission3 step 2.
    files["levels"] = R"({
        "world_1": {"status": "", "chestStatus": "DatasWorld.chestStatusOpened"},
        "world_2": {"status": "lock", "chestStatus": "DatasWorld.chestStatusClosed"},
        "level_1": {"bestVexo": true, "bestPercent": 0, "status": "done"},
        "level_3": {"bestPercent": 40, "status": "vexo", "bestScore": 70, "mission2": "unlock", "missionTime": 637000000000000000},
        "level_2": {"bestPercent": 90, "bestScore": 100, "mission3": "unlock", "missionTime": 637000000000000000},
        "level_4": {"status": "lock"}
    })";
    WriteFolder(0, files);
    LogCapture log;
    Import();

    EXPECT_EQ(State().OpenChestWorlds, std::vector<std::string>{"world_1"});
    EXPECT_TRUE(log.Contains("[LevelsLegacyData] Chest: world_1 state=True"));
    EXPECT_TRUE(log.Contains("[LevelsLegacyData] Chest: world_2 state=False"));
    EXPECT_FALSE(State().GetLevel("level_1"));  // a win without a percent adds nothing
    EXPECT_FALSE(State().GetLevel("level_4"));

    const auto added = State().GetLevel("level_3");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->BestPercent, 100);
    EXPECT_TRUE(added->BestVexo);
    EXPECT_EQ(added->BestScore, 70);
    EXPECT_EQ(added->MissionStep(), 1);
    EXPECT_TRUE(added->ClaimedReward);
    // The integer division rounds down to a multiple of 10000000. This value already is one, so
    // the expected ticks equal the number in the file.
    EXPECT_EQ(added->LastTimePlayed.Value().Ticks, 637000000000000000 / 10000000 * 10000000);

    // Each best value is merged on its own and the higher one wins: the score stays 500 against
    // 100, while the percent rises from 50 to 90.
    EXPECT_EQ(kept->BestScore, 500);
    EXPECT_EQ(kept->BestPercent, 90);
    EXPECT_EQ(kept->MissionStep(), 2);
    EXPECT_TRUE(kept->ClaimedReward);
    EXPECT_TRUE(log.Contains("[LevelsLegacyData] Applied level_2:"));
    EXPECT_TRUE(log.Contains(" to existing level_2"));
}

}  // namespace
}  // namespace Vexo
