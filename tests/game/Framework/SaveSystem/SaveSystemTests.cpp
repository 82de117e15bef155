/*
 * Runs the save system over a real preference database in a temporary folder and checks what a
 * save stores, when it reaches the file and how failures come back. The fixture registers the JSON
 * service and opens the shared store before a test and closes it afterwards. The tests compare up
 * to three views: the save system's answer, the text in the shared store and the text a separate
 * store reads from the file. Expected texts are exact JSON, so field order and date format are
 * part of the check.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Debug.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/JSON/JsonService.h"
#include "game/Models/SerializableDateTime.h"
#include "game/PathUtils.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Preferences;
using Engine::PreferenceStore;

struct GameLevel {
    std::string Id;
    int BestScore = 0;
    SerializableDateTime LastTimePlayed;
    // The order here is the order in the stored text; moving a field changes the JSON that the
    // tests compare.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Id", &GameLevel::Id),
                               Engine::Field("BestScore", &GameLevel::BestScore),
                               Engine::Field("LastTimePlayed", &GameLevel::LastTimePlayed));
    }
};

// Stands in for the saved state: the save system only sees its simple class name and fields.
struct GameState {
    std::vector<GameLevel> CompletedLevels;
    // This default is what a load by value gives for a key that was never stored, and it differs
    // from a plain zero.
    int questions = 30;
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("CompletedLevels", &GameState::CompletedLevels),
                               Engine::Field("questions", &GameState::questions));
    }
};

class SaveSystemTest : public ::testing::Test {
protected:
    SaveSystemTest() : folder_(true) {
        Services::Register<IJsonService>(std::make_shared<JsonService>());
        file_ = folder_ / "prefs.db";
        Preferences::Open(file_);
    }
    // The body runs before the members are destroyed, so the database is closed while its folder
    // still exists.
    ~SaveSystemTest() override { Preferences::Close(); }

    // What another process would read from the file right now: committed data only.
    std::string ReadCommitted(const std::string& key) const { return PreferenceStore(file_).GetString(key); }

    Testing::TempFolder folder_;
    std::filesystem::path file_;
    PreferencesSaveSystem saves_;
};

TEST_F(SaveSystemTest, SaveThenLoadGivesTheSameFields) {
    auto state = std::make_shared<GameState>();
    state->questions = 12;
    state->CompletedLevels.push_back({"level_1", 250, Engine::DateTime::FromParts(2026, 5, 4, 3, 2, 1)});
    const auto saved = saves_.SaveAsync("GameState", state);
    // No frame or scheduler runs in between, so the save has to finish inside the call.
    ASSERT_TRUE(saved.IsCompleted());
    EXPECT_TRUE(saved.Result());
    EXPECT_EQ(
        Preferences::Store().GetString("GameState"),
        R"({"CompletedLevels":[{"Id":"level_1","BestScore":250,"LastTimePlayed":{"value":"05/04/2026 03:02:01"}}],)"
        R"("questions":12})");

    // Through a closed and reopened store, as on the next launch.
    Preferences::Close();
    // The save above was a buffered one, so finding it after reopening also shows that closing the
    // store writes it out.
    Preferences::Open(file_);
    const auto loaded = saves_.LoadAsync<std::shared_ptr<GameState>>("GameState");
    ASSERT_TRUE(loaded.IsCompleted());
    const auto back = loaded.Result();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->questions, 12);
    ASSERT_EQ(back->CompletedLevels.size(), 1u);
    EXPECT_EQ(back->CompletedLevels[0].BestScore, 250);
    EXPECT_EQ(back->CompletedLevels[0].LastTimePlayed.Value(),
              Engine::DateTime::FromParts(2026, 5, 4, 3, 2, 1));
}

TEST_F(SaveSystemTest, AFlushedSaveIsDurableWhenItCompletes) {
    GameState state;
    state.questions = 5;
    EXPECT_TRUE(saves_.SaveAsync("GameState", state, ISaveSystem::Durability::Flushed).Result());
    EXPECT_EQ(ReadCommitted("GameState"), R"({"CompletedLevels":[],"questions":5})");
    // Buffered saves wait for the router's flush.
    EXPECT_TRUE(saves_.SaveAsync("Other", state).Result());
    // The save answered true, yet the file has nothing under this key: for a buffered save, true
    // means accepted and not yet durable.
    EXPECT_EQ(ReadCommitted("Other"), "");
    EXPECT_TRUE(Preferences::Store().Flush());
    EXPECT_EQ(ReadCommitted("Other"), R"({"CompletedLevels":[],"questions":5})");
}

TEST_F(SaveSystemTest, KeepingAsideCopiesTheTextAsItIsAndMakesItDurable) {
    // Text that does not parse shows that the copy is made without going through JSON.
    Preferences::Store().SetString("GameState", "{not json");
    EXPECT_TRUE(saves_.KeepAside("GameState", "GameState.aside"));
    EXPECT_EQ(ReadCommitted("GameState.aside"), "{not json");
    EXPECT_EQ(Preferences::Store().GetString("GameState"), "{not json");
    // Nothing to keep: nothing is written.
    EXPECT_FALSE(saves_.KeepAside("Absent", "Absent.aside"));
    EXPECT_EQ(Preferences::Store().GetString("Absent.aside"), "");
}

TEST_F(SaveSystemTest, SavingNothingFailsAndKeepsTheStoredText) {
    Preferences::Store().SetString("GameState", "{\"questions\":1}");
    LogCapture log;
    // The null pointer still has a type, so the message can name GameState although there is no
    // object.
    EXPECT_FALSE(saves_.SaveAsync("GameState", std::shared_ptr<GameState>()).Result());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[PreferencesSaveSystem] Failed to save <GameState>: data is empty"));
    EXPECT_EQ(Preferences::Store().GetString("GameState"), "{\"questions\":1}");
}

TEST_F(SaveSystemTest, ARefusedWriteIsReportedAsAFailure) {
    // Another connection holds the database's write lock, so the store cannot write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write, so the lock is held
    // although this connection changes nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    // No durability is given, so even a save that would not wait for the disk answers false while
    // the lock is held.
    EXPECT_FALSE(saves_.SaveAsync("GameState", GameState{}).Result());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[PreferencesSaveSystem] Failed to save <GameState>"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Releasing the lock is enough; the store is not reopened in between.
    EXPECT_TRUE(saves_.SaveAsync("GameState", GameState{}).Result());
}

TEST_F(SaveSystemTest, LoadingAKeyNeverStoredGivesTheDefaultQuietly) {
    LogCapture log;
    EXPECT_EQ(saves_.LoadAsync<std::shared_ptr<GameState>>("GameState").Result(), nullptr);
    // Asked for by value, an absent key gives a default-constructed state; asked for by pointer,
    // as above, it gives null.
    EXPECT_EQ(saves_.LoadAsync<GameState>("GameState").Result().questions, 30);
    EXPECT_TRUE(log.Records().empty());

    // The flag is static and would stay on for later tests, so it is put back right after the one
    // call.
    PreferencesSaveSystem::IsDebugging = true;
    (void)saves_.LoadAsync<std::shared_ptr<GameState>>("GameState");
    PreferencesSaveSystem::IsDebugging = false;
    if (Debug::isDebugBuild) {
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "[PreferencesSaveSystem] Can't load <GameState>: data is empty"));
    }
}

TEST_F(SaveSystemTest, UnreadableTextFailsTheLoadTask) {
    // Cut off after the colon. The task still completes, but as failed, and the error is thrown
    // when the result is asked for and not by LoadAsync.
    Preferences::Store().SetString("GameState", "{\"questions\":");
    const auto loaded = saves_.LoadAsync<std::shared_ptr<GameState>>("GameState");
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_FALSE(loaded.IsCompletedSuccessfully());
    EXPECT_THROW(loaded.Result(), Engine::JsonError);
}

TEST(PathUtils, ContentLivesUnderThePersistentDataFolder) {
    Testing::TempFolder folder(true);
    // ContentPath takes no argument, so the temporary folder has to be in place as its root before
    // this call.
    EXPECT_EQ(PathUtils::ContentPath(), folder / "data" / "content");
}

}  // namespace
}  // namespace Vexo
