/*
 * Checks that progress already on file survives a start during which the preferences folder cannot
 * be written, and that saves reach the file once it can. One shared play-through seeds the file,
 * switches the trouble on, opens the shared store, loads and saves through the save system,
 * switches the trouble off and reads the file back with a separate store. The tests differ in how
 * writing fails: injected SQLite codes, a full tmpfs or a read-only one. The trouble has to begin
 * before the shared store opens, since that store is expected not to be persistent from the start.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/JSON/JsonService.h"
#include "support/SmallTmpfs.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Preferences;
using Engine::PreferenceStep;
using Engine::PreferenceStore;

// The part of the saved state these cases look at; the save system only sees a record.
struct Progress {
    int questions = 0;
    std::vector<std::string> OpenChestWorlds;
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("questions", &Progress::questions),
                               Engine::Field("OpenChestWorlds", &Progress::OpenChestWorlds));
    }
};

// Looks at names directly inside the folder, not in subfolders; the marker may stand anywhere in
// the name, as in "preferences.db.corrupt-1".
bool AnyMovedAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// Where the store's file lives and how its folder loses and gets back the power to write.
struct Trouble {
    std::filesystem::path folder;
    // Handed to Preferences::Open. The tmpfs cases leave it empty, because there the file system
    // itself refuses the writes.
    Engine::PreferenceFaults faults;
    std::function<void()> begin;
    std::function<void()> end;
};

// The player's progress on file, then a start while the folder cannot be written, then the
// folder writable again.
void PlayThrough(const Trouble& trouble) {
    Services::Register<IJsonService>(std::make_shared<JsonService>());
    const auto file = trouble.folder / "preferences.db";
    {
        PreferenceStore store(file);
        ASSERT_TRUE(store.SetString("GameState", R"({"questions":42,"OpenChestWorlds":["A1"]})"));
        // A second key that the save system does not touch. It tells an old file that was kept
        // from a new one holding just the saved state.
        ASSERT_TRUE(store.SetInt("mission", 3));
    }
    trouble.begin();
    PreferencesSaveSystem saves;
    Preferences::Open(file, trouble.faults);
    EXPECT_FALSE(Preferences::Store().IsPersistent());

    // The old progress is what the player sees.
    const auto loaded = saves.LoadAsync<std::shared_ptr<Progress>>("GameState").Result();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->questions, 42);
    EXPECT_EQ(loaded->OpenChestWorlds, std::vector<std::string>{"A1"});

    Progress played = *loaded;
    played.questions = 41;
    {
        // Scoped to this one save, so the count of one leaves out the second refused save below.
        LogCapture log;
        EXPECT_FALSE(saves.SaveAsync("GameState", played, ISaveSystem::Durability::Flushed).Result());
        EXPECT_EQ(log.Count("[PreferencesSaveSystem]"), 1u) << "one clear line per refused save";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to save <Progress>"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "goes on in memory"));
    }
    // The game goes on with what it played.
    EXPECT_EQ(saves.LoadAsync<Progress>("GameState").Result().questions, 41);
    played.questions = 40;
    EXPECT_FALSE(saves.SaveAsync("GameState", played, ISaveSystem::Durability::Flushed).Result())
        << "each save tries the file again";
    EXPECT_FALSE(AnyMovedAside(trouble.folder));
    EXPECT_TRUE(std::filesystem::exists(file));

    trouble.end();
    // The saves carry 41, 40 and 39, so the text read back at the end shows which of them reached
    // the file.
    played.questions = 39;
    EXPECT_TRUE(saves.SaveAsync("GameState", played, ISaveSystem::Durability::Flushed).Result());
    EXPECT_TRUE(Preferences::Store().IsPersistent());
    Preferences::Close();

    PreferenceStore after(file);
    EXPECT_TRUE(after.IsPersistent());
    EXPECT_EQ(after.GetString("GameState"), R"({"questions":39,"OpenChestWorlds":["A1"]})");
    EXPECT_EQ(after.GetInt("mission"), 3) << "the rest of the old file is still there";
    EXPECT_FALSE(AnyMovedAside(trouble.folder));
}

TEST(PreferencesSaveSystemFile, ASaveWhileTheStoreCannotWriteAnswersFalseAndLandsLater) {
    const int codes[] = {SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR_WRITE, SQLITE_CANTOPEN};
    for (const int code : codes) {
        SCOPED_TRACE(sqlite3_errstr(code));
        Testing::TempFolder folder;
        // The lambdas copy the pointer and not the flag, so what begin sets is what the fault
        // function reads.
        auto failing = std::make_shared<bool>(false);
        PlayThrough({folder.Path(),
                     [failing, code](PreferenceStep step) {
                         // Reads as (failing and Open) ? code : SQLITE_OK, so steps other than
                         // Open go through even during the trouble.
                         return *failing && step == PreferenceStep::Open ? code : SQLITE_OK;
                     },
                     [failing] { *failing = true; }, [failing] { *failing = false; }});
    }
}

TEST(PreferencesSaveSystemFile, AFullDiskAtStartKeepsTheOldProgress) {
    Testing::SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    PlayThrough({disk.Path(), {}, [&disk] { ASSERT_TRUE(disk.Fill()); }, [&disk] { disk.Free(); }});
}

TEST(PreferencesSaveSystemFile, AReadOnlyFolderKeepsTheOldProgressAndRenamesNothing) {
    Testing::SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    {
        // Checked before the play, since remounting may be refused where mounting is not.
        if (!disk.SetReadOnly(true)) GTEST_SKIP() << "the tmpfs cannot be remounted read-only";
        // Writable again, because PlayThrough seeds the file before its own begin makes the folder
        // read-only.
        ASSERT_TRUE(disk.SetReadOnly(false));
    }
    PlayThrough({disk.Path(),
                 {},
                 [&disk] { ASSERT_TRUE(disk.SetReadOnly(true)); },
                 [&disk] { ASSERT_TRUE(disk.SetReadOnly(false)); }});
}

}  // namespace
}  // namespace Vexo
