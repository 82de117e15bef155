#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace Vexo::Engine {
namespace {

using Testing::TempFolder;

std::vector<std::filesystem::path> Aside(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

TEST(PreferenceStore, KeepsTextAndIntegersUnderTheirKinds) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.db");
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_FALSE(store.HasKey("missing"));

    EXPECT_TRUE(store.SetString("text", std::string("a\0b \u00e9", 6)));
    EXPECT_TRUE(store.SetInt("number", -7));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_EQ(store.GetString("text"), std::string("a\0b \u00e9", 6));
    EXPECT_EQ(store.GetInt("number"), -7);
    EXPECT_TRUE(store.HasKey("empty"));
    // One kind per value: asking for the other kind answers the default.
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetString("number", "x"), "x");
    EXPECT_TRUE(store.SetInt("text", 3));  // a write replaces the kind too
    EXPECT_EQ(store.GetInt("text"), 3);

    // Keys are data, never SQL.
    EXPECT_TRUE(store.SetString("'; DROP TABLE prefs; --", "v"));
    EXPECT_EQ(store.GetString("'; DROP TABLE prefs; --"), "v");
    EXPECT_TRUE(store.DeleteKey("number"));
    EXPECT_FALSE(store.HasKey("number"));
    EXPECT_TRUE(store.DeleteKey("never there"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("text"));
    EXPECT_TRUE(store.Flush());
}

TEST(PreferenceStore, FlushedAndClosedWritesAreThereOnReopen) {
    TempFolder folder;
    const auto file = folder / "nested" / "prefs.db";  // the folder is made on demand
    {
        PreferenceStore store(file);
        store.SetString("GameState", "{\"questions\":3}");
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(store.Flush());  // nothing pending: still a success
        store.SetInt("mission", 2);  // closing flushes
    }
    PreferenceStore again(file);
    EXPECT_EQ(again.GetString("GameState"), "{\"questions\":3}");
    EXPECT_EQ(again.GetInt("mission"), 2);
}

TEST(PreferenceStore, AFlushedWriteSurvivesAKilledProcess) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PreferenceStore store(file);
        const bool ok = store.SetString("flushed", "kept") && store.SetInt("count", 41) && store.Flush() &&
                        store.SetString("pending", "not yet flushed");
        // Die at once: no destructor, no exit handler, no chance to write anything more.
        if (ok) kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before it was killed";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("flushed"), "kept");
    EXPECT_EQ(store.GetInt("count"), 41);
    EXPECT_FALSE(store.HasKey("pending"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[PreferenceStore]"));
    EXPECT_TRUE(Aside(folder).empty());
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << "this is not a database file, just some text......";
         }},
        {"damaged pages",
         [](const std::filesystem::path& file) {
             {
                 PreferenceStore store(file);
                 for (int i = 0; i < 400; ++i)
                     store.SetString("key" + std::to_string(i), std::string(200, 'x'));
             }
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(4096 * 2);
             const std::string junk(4096 * 3, '\xAB');
             out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "prefs.db";
        c.damage(file);
        const std::string damaged = TempFolder::Read(file);

        LogCapture log;
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("key1"));
            EXPECT_TRUE(store.SetString("fresh", "yes"));
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[PreferenceStore]"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
        const auto aside = Aside(folder);
        ASSERT_FALSE(aside.empty());
        bool kept = false;
        for (const auto& path : aside) kept = kept || TempFolder::Read(path) == damaged;
        EXPECT_TRUE(kept) << "the damaged file must be kept byte for byte";
        EXPECT_EQ(PreferenceStore(file).GetString("fresh"), "yes");
    }
}

TEST(PreferenceStore, FallsBackToMemoryWhenNoFileCanBeMade) {
    TempFolder folder;
    const auto blocker = folder.Write("blocker", "a file where a folder should be");
    LogCapture log;
    PreferenceStore store(blocker / "prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
    EXPECT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_FALSE(store.Flush()) << "nothing is kept: the flush must not say it was";
    EXPECT_EQ(TempFolder::Read(blocker), "a file where a folder should be");
}

TEST(Preferences, OpensTheSharedStoreInThePersistentDataFolder) {
    TempFolder folder(true);
    Preferences::Store().SetString("k", "v");
    Preferences::Close();
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "preferences.db"));
    EXPECT_EQ(Preferences::Store().GetString("k"), "v");
    Preferences::Close();
}

}  // namespace
}  // namespace Vexo::Engine
