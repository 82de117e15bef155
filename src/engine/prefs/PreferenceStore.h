#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Vexo::Engine {

// The key-value preference store: text and integer values under text keys, in one SQLite
// database file (WAL journal). Writes are visible at once to every read but stay in an open
// transaction until Flush commits them, so a write that has been flushed survives the process
// being killed, and one that has not may be lost. Closing the store (its destructor) flushes.
//
// A value has one kind: GetInt of a key that holds text (or GetString of an integer) answers
// the default. A database file that cannot be opened or fails its integrity check is renamed
// aside ("<file>.corrupt-<utc time>", never deleted), logged as an error, and the store starts
// empty; when even a fresh file cannot be made the store lives in memory for this run.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Each answers false (and logs why) when the database refused the write.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Commits what was written since the last flush; false when the commit failed (the
    // writes then stay pending and the next flush tries again).
    bool Flush();

    const std::filesystem::path& File() const { return file_; }
    // False when the store fell back to memory because no file could be used.
    bool IsPersistent() const { return persistent_; }

private:
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

    enum class OpenResult { Opened, Damaged, Unavailable };
    OpenResult OpenFile();
    void OpenInMemory();
    bool Prepare();
    void MoveAside(std::string_view reason);
    bool Exec(const char* sql);
    bool BeginIfNeeded();
    bool Write(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    sqlite3_stmt* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, DbClose> db_;
    Statement get_;
    Statement set_;
    Statement delete_;
    Statement deleteAll_;
    bool inTransaction_ = false;
    bool persistent_ = false;
};

// The process's preference store, opened on first use as "preferences.db" in the persistent-
// data folder. Tests and tools point it elsewhere with Open. Close flushes and closes it; the
// application calls it before exit (a store left open is still flushed at exit, silently).
class Preferences {
public:
    static PreferenceStore& Store();
    static PreferenceStore& Open(const std::filesystem::path& file);
    static void Close();

    static constexpr std::string_view FileName = "preferences.db";
};

}  // namespace Vexo::Engine
