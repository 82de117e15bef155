/*
 * Checks a key-value store kept in a JSON file: that entries survive a reopen, that only the owner
 * can read the file, and that a damaged file neither blocks the store nor leaks into the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/log/Log.h"
#include "engine/platform/FileSecureStore.h"
#include "support/TempFolder.h"

namespace Vexo::Engine {
namespace {

using Testing::TempFolder;

mode_t ModeOf(const std::filesystem::path& file) {
    // Zeroed, so a failed stat yields mode 0 and the caller's comparison fails too.
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 0777;
}

TEST(FileSecureStore, EntriesSurviveAReopenInAFileOnlyTheOwnerCanRead) {
    TempFolder folder;
    const auto file = folder / "SecureStore.json";
    {
        FileSecureStore store(file);
        EXPECT_FALSE(store.Has("AppleUserId"));
        EXPECT_TRUE(store.Set("AppleUserId", "000001.a"));
        // Quotes, a backslash and a non-ASCII letter have to survive being escaped and read back.
        EXPECT_TRUE(store.Set("AppleUserId_Secret", "s\"e\\cret é"));
        EXPECT_TRUE(store.Set("AppleUserId", "000001.b"));
        EXPECT_EQ(ModeOf(file), 0600u);
    }
    FileSecureStore reopened(file);
    EXPECT_EQ(reopened.Get("AppleUserId"), "000001.b");
    EXPECT_EQ(reopened.Get("AppleUserId_Secret"), "s\"e\\cret é");
    EXPECT_TRUE(reopened.Delete("AppleUserId"));
    // Deleting a key that is not there succeeds, as the wanted state already holds.
    EXPECT_TRUE(reopened.Delete("Missing"));
    // A separate store reads the file again, so the deletion must already be on disk.
    EXPECT_EQ(FileSecureStore(file).Get("AppleUserId"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / "SecureStore.json.tmp"));
}

TEST(FileSecureStore, AWideTemporaryLeftByACrashIsNarrowedBeforeItHoldsAnything) {
    TempFolder folder;
    const auto file = folder / "SecureStore.json";
    // A creation mode applies only to a new file; an existing one keeps its permissions, which
    // would then pass to the finished store.
    folder.Write("SecureStore.json.tmp", "left over");
    ::chmod((folder / "SecureStore.json.tmp").c_str(), 0666);
    FileSecureStore store(file);
    EXPECT_TRUE(store.Set("k", "v"));
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(FileSecureStore, ADamagedFileReadsAsEmptyWithoutLoggingItsContent) {
    TempFolder folder;
    // The closing brace is missing. An error text quoting the input would carry secret-id into the
    // log.
    const auto file = folder.Write("SecureStore.json", "{\"AppleUserId\": \"secret-id\"");
    LogCapture log;
    FileSecureStore store(file);
    EXPECT_FALSE(store.Has("AppleUserId"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[FileSecureStore]"));
    EXPECT_FALSE(log.Contains("secret-id"));
    EXPECT_TRUE(store.Set("AppleUserId", "x"));
    EXPECT_EQ(FileSecureStore(file).Get("AppleUserId"), "x");
}

}  // namespace
}  // namespace Vexo::Engine
