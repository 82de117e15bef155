/*
 * Makes the preference store fail at chosen steps and checks that the player's progress survives.
 * A hook given to the store answers an SQLite code at each step, so a full disk or a damaged file
 * can be played without having one; the last two tests use a small real file system instead. Only
 * damage may move the file aside. Other failures at the open leave it in place, and the store
 * works in memory until TryReopen succeeds. A second store on the same file shows what really
 * reached the disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/SmallTmpfs.h"
#include "support/TempFolder.h"

namespace Vexo::Engine {
namespace {

using Testing::SmallTmpfs;
using Testing::TempFolder;

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted so that two listings of the same folder can be compared as a whole.
    std::sort(names.begin(), names.end());
    return names;
}

// The mark .corrupt- is part of the name a damaged file gets when it is moved aside.
bool AnyMovedAside(const std::filesystem::path& folder) {
    for (const auto& name : FileNames(folder)) {
        if (name.find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// A closed store file holding some progress.
void WriteProgress(const std::filesystem::path& file) {
    // The store closes when this returns, so the tests start from a finished file. They read back
    // the 42 questions and mission 3 written here.
    PreferenceStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    ASSERT_TRUE(store.SetString("GameState", "{\"questions\":42}"));
    ASSERT_TRUE(store.SetInt("mission", 3));
    ASSERT_TRUE(store.Flush());
}

// Answers `code` at `step` while `failing` is set, SQLITE_OK everywhere else.
struct Fault {
    PreferenceStep step;
    int code;
    // Shared and not copied, so a test can end the failure after the store has taken its own copy
    // of the hook.
    std::shared_ptr<bool> failing = std::make_shared<bool>(true);

    PreferenceFaults Hook() const {
        // Captures copies and the shared flag rather than this object, so the hook does not depend
        // on how long the Fault lives.
        return [step = step, code = code, failing = failing](PreferenceStep at) {
            return *failing && at == step ? code : SQLITE_OK;
        };
    }
};

// Moving a file aside takes the progress away from the game, so it is right only when the file
// itself is bad. A full, busy or read-only disk may recover, and then the same file is needed
// again.
TEST(PreferenceStoreOpen, OnlyADamagedFileIsMovedAside) {
    struct Case {
        const char* name;
        PreferenceStep step;
        int code;
        bool damaged;
    };
    const Case cases[] = {
        {"not a database", PreferenceStep::Open, SQLITE_NOTADB, true},
        {"corrupt", PreferenceStep::Open, SQLITE_CORRUPT, true},
        {"corrupt found by the check", PreferenceStep::Check, SQLITE_CORRUPT, true},
        {"corrupt index (extended code)", PreferenceStep::Check, SQLITE_CORRUPT_INDEX, true},
        {"disk full", PreferenceStep::Open, SQLITE_FULL, false},
        {"disk full at the check", PreferenceStep::Check, SQLITE_FULL, false},
        {"read-only", PreferenceStep::Open, SQLITE_READONLY, false},
        {"cannot open", PreferenceStep::Open, SQLITE_CANTOPEN, false},
        {"I/O error", PreferenceStep::Open, SQLITE_IOERR, false},
        {"I/O error writing (extended code)", PreferenceStep::Open, SQLITE_IOERR_WRITE, false},
        {"I/O error reading at the check", PreferenceStep::Check, SQLITE_IOERR_READ, false},
        {"busy", PreferenceStep::Open, SQLITE_BUSY, false},
        {"locked", PreferenceStep::Check, SQLITE_LOCKED, false},
        {"no permission", PreferenceStep::Open, SQLITE_PERM, false},
        {"out of memory", PreferenceStep::Open, SQLITE_NOMEM, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An extended code keeps its primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
        // and 779 & 0xff is 11, SQLITE_CORRUPT. Comparing the whole number would miss it.
        EXPECT_EQ(PreferenceStore::MeansDamagedFile(c.code), c.damaged);
        TempFolder folder;
        const auto file = folder / "prefs.db";
        WriteProgress(file);
        // The bytes of the file, for checking later that nothing at all was written to it.
        const std::string before = TempFolder::Read(file);

        // The fault is met once, at the first open, as a damaged file or a full disk would be.
        const Fault fault{c.step, c.code};
        const auto hook = fault.Hook();
        LogCapture log;
        PreferenceStore store(file, [hook, failing = fault.failing](PreferenceStep step) {
            const int code = hook(step);
            // Clears the flag after the first failure, so whatever the store does next, opening a
            // new file or reading the old one, goes through.
            if (code != SQLITE_OK) *failing = false;
            return code;
        });
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[PreferenceStore]"));
        EXPECT_EQ(AnyMovedAside(folder.Path()), c.damaged);
        if (c.damaged) {
            // A new, empty file has taken the place of the damaged one, so the store saves again
            // but the old keys are gone.
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("GameState"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
        } else {
            // The file stays where it was, as it was, and what it holds is still read.
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_FALSE(store.WhyNotPersistent().empty());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
            EXPECT_EQ(store.GetString("GameState"), "{\"questions\":42}");
            EXPECT_EQ(store.GetInt("mission"), 3);
            EXPECT_TRUE(store.SetString("GameState", "{\"questions\":7}"));
            EXPECT_EQ(store.GetString("GameState"), "{\"questions\":7}");
            EXPECT_FALSE(store.Flush()) << "nothing reaches the file while the store is in memory";
            EXPECT_EQ(TempFolder::Read(file), before);
        }
    }
}

TEST(PreferenceStoreOpen, ReopeningMovesWhatMemoryKeptIntoTheOldFile) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    WriteProgress(file);
    {
        // Adds two keys to the file: one that the game will not touch while in memory, and one
        // that it will delete.
        PreferenceStore setup(file);
        setup.SetString("untouched", "old");
        setup.SetString("dropped", "old");
    }
    const Fault full{PreferenceStep::Open, SQLITE_FULL};
    {
        // Unlike in the table test, this hook fails at each open until the flag is cleared, so a
        // retry can fail as well.
        PreferenceStore store(file, full.Hook());
        ASSERT_FALSE(store.IsPersistent());
        // A changed string, a deleted key and a changed number: each kind of change has to be
        // carried over to the file later.
        EXPECT_TRUE(store.SetString("GameState", "{\"questions\":43}"));
        EXPECT_TRUE(store.DeleteKey("dropped"));
        EXPECT_TRUE(store.SetInt("mission", 4));
        // What memory read may be older than the file (a journal it could not read): keys the
        // game did not write here keep what the file holds.
        EXPECT_TRUE(PreferenceStore(file).SetString("untouched", "newer on file"));
        {
            LogCapture log;
            EXPECT_FALSE(store.TryReopen());  // still full
            EXPECT_TRUE(log.Records().empty()) << "a failed retry leaves the report to the caller";
        }
        EXPECT_FALSE(store.IsPersistent());

        *full.failing = false;  // space is back
        // The reopen merges key by key. What the game changed in memory wins, so GameState is 43,
        // mission is 4 and dropped is gone; untouched keeps the newer value from the file.
        EXPECT_TRUE(store.TryReopen());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.WhyNotPersistent().empty());
        EXPECT_EQ(store.GetString("GameState"), "{\"questions\":43}");
        // A write after the reopen must go to the file, not to the memory copy left behind.
        EXPECT_TRUE(store.SetString("after", "reopened"));
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_FALSE(AnyMovedAside(folder.Path()));
    PreferenceStore again(file);
    EXPECT_EQ(again.GetString("GameState"), "{\"questions\":43}");
    EXPECT_EQ(again.GetInt("mission"), 4);
    EXPECT_EQ(again.GetString("untouched"), "newer on file");
    EXPECT_FALSE(again.HasKey("dropped"));
    EXPECT_EQ(again.GetString("after"), "reopened");
}

TEST(PreferenceStoreOpen, AReopenThatFailsToCommitKeepsMemoryAndTheFile) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    WriteProgress(file);
    auto openFails = std::make_shared<bool>(true);
    auto commitFails = std::make_shared<bool>(true);
    // Two separate switches, so the file can be made to open while saving into it still fails.
    PreferenceStore store(file, [openFails, commitFails](PreferenceStep step) {
        if (step == PreferenceStep::Open && *openFails) return SQLITE_FULL;
        if (step == PreferenceStep::Commit && *commitFails) return SQLITE_FULL;
        return SQLITE_OK;
    });
    // Clearing everything is itself a change to carry over: the reopen has to remove mission from
    // the file, not just write the keys that memory holds.
    store.DeleteAll();
    store.SetString("GameState", "{\"questions\":1}");
    *openFails = false;
    EXPECT_FALSE(store.TryReopen()) << "the file opens, but the kept preferences do not fit";
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetString("GameState"), "{\"questions\":1}");
    // Seen through a second store: the old mission is still there, so the failed copy was undone
    // as a whole, its deletions included.
    EXPECT_EQ(PreferenceStore(file).GetInt("mission"), 3) << "nothing of the failed copy reached the file";

    *commitFails = false;
    EXPECT_TRUE(store.TryReopen());
    PreferenceStore again(file);
    EXPECT_EQ(again.GetString("GameState"), "{\"questions\":1}");
    EXPECT_FALSE(again.HasKey("mission")) << "the clearing made in memory reaches the file too";
}

// Here the open and the read both fail, so memory starts without knowing what the file holds. A
// merge would then set an empty start against real progress, and the reopen has to stay refused
// for this store even after the disk recovers.
TEST(PreferenceStoreOpen, AFileThatCannotBeReadIsNeverWrittenOverInThatRun) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    WriteProgress(file);
    auto failing = std::make_shared<bool>(true);
    {
        LogCapture log;
        PreferenceStore store(file, [failing](PreferenceStep step) {
            if (!*failing) return SQLITE_OK;
            return step == PreferenceStep::Open   ? SQLITE_FULL
                   : step == PreferenceStep::Read ? SQLITE_IOERR
                                                  : SQLITE_OK;
        });
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("GameState")) << "nothing could be read";
        // The game starts afresh in memory; once the file could be written, that fresh start
        // would replace the player's real progress.
        EXPECT_TRUE(store.SetString("GameState", "{\"questions\":0}"));
        *failing = false;
        // The hook no longer fails at any step; the refusal comes from the store remembering that
        // it never read the file.
        EXPECT_FALSE(store.TryReopen());
        EXPECT_NE(store.WhyNotPersistent().find("cannot be read"), std::string::npos)
            << store.WhyNotPersistent();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing is written over it"));
    }
    EXPECT_FALSE(AnyMovedAside(folder.Path()));
    // A new store, which can read the file, finds the old progress.
    EXPECT_EQ(PreferenceStore(file).GetString("GameState"), "{\"questions\":42}");
}

TEST(PreferenceStoreWrite, RefusedWritesAndCommitsAnswerFalseAndLoseNothingFlushed) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    WriteProgress(file);
    const Fault write{PreferenceStep::Write, SQLITE_FULL};
    const Fault commit{PreferenceStep::Commit, SQLITE_IOERR_WRITE};
    // Joins both faults in one hook, the write fault first. Neither concerns the open, so the
    // store starts out persistent.
    auto hook = [w = write.Hook(), c = commit.Hook()](PreferenceStep step) {
        const int code = w(step);
        return code != SQLITE_OK ? code : c(step);
    };
    {
        LogCapture log;
        PreferenceStore store(file, hook);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.SetString("GameState", "{\"questions\":9}"));
        // This is SQLite's own text for SQLITE_FULL, so the log names the real cause.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "database or disk is full"));
        // A refused write leaves the earlier value readable, not the new one.
        EXPECT_EQ(store.GetString("GameState"), "{\"questions\":42}");

        *write.failing = false;
        EXPECT_TRUE(store.SetString("GameState", "{\"questions\":9}"));
        // The write now goes through but the commit does not. The store itself sees 9, while a
        // second connection sees only what was committed, still 42.
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.GetString("GameState"), "{\"questions\":9}") << "the write stays pending";
        EXPECT_EQ(PreferenceStore(file).GetString("GameState"), "{\"questions\":42}");

        *commit.failing = false;
        // The pending write is committed without being set again.
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(PreferenceStore(file).GetString("GameState"), "{\"questions\":9}");
}

TEST(PreferenceStoreOpen, AFullDiskLeavesTheFileInPlaceAndReadable) {
    SmallTmpfs disk;
    // Mounting may not be possible where the tests run, so the test is skipped then rather than
    // failed.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    const auto file = disk / "prefs.db";
    WriteProgress(file);
    // Taken before the disk is filled, so only the store's own files are listed.
    const auto before = FileNames(disk.Path());
    ASSERT_TRUE(disk.Fill());
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetString("GameState"), "{\"questions\":42}");
        // Whether SQLite fails at the open or only at the first write, nothing is lost and
        // nothing claims to be saved.
        const bool saved = store.SetString("GameState", std::string(64 * 1024, 'x')) && store.Flush();
        EXPECT_FALSE(saved);
        EXPECT_FALSE(AnyMovedAside(disk.Path()));
    }
    // Space is given back first, so that the store opened below can work on the file normally.
    disk.Free();
    // SQLite may leave its journal files beside it; the store file itself is where it was.
    for (const auto& name : before) EXPECT_TRUE(std::filesystem::exists(disk / name)) << name;
    EXPECT_FALSE(AnyMovedAside(disk.Path()));
    PreferenceStore again(file);
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_EQ(again.GetString("GameState"), "{\"questions\":42}");
}

TEST(PreferenceStoreOpen, AReadOnlyFileSystemIsReadAndNeverRenamed) {
    SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    const auto file = disk / "prefs.db";
    WriteProgress(file);
    const auto before = FileNames(disk.Path());
    // Done only after WriteProgress has closed its store, as a file system with a file open for
    // writing cannot be made read-only.
    if (!disk.SetReadOnly(true)) GTEST_SKIP() << "the tmpfs cannot be remounted read-only";
    {
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
        EXPECT_EQ(store.GetString("GameState"), "{\"questions\":42}");
        EXPECT_EQ(store.GetInt("mission"), 3);
        EXPECT_TRUE(store.SetString("GameState", "{\"questions\":1}"));
        EXPECT_FALSE(store.Flush());
        // The disk is still read-only, so the retry must fail too, and the store goes on in
        // memory.
        EXPECT_FALSE(store.TryReopen());
    }
    // The same names as before: nothing was renamed, and no journal or other file was added.
    EXPECT_EQ(FileNames(disk.Path()), before);
    // Writable again, so the last check opens the file in the ordinary way and finds 42, not the 1
    // that was set in memory.
    ASSERT_TRUE(disk.SetReadOnly(false));
    EXPECT_EQ(PreferenceStore(file).GetString("GameState"), "{\"questions\":42}");
}

}  // namespace
}  // namespace Vexo::Engine
