#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Vexo::Engine {

// The steps at which the store meets SQLite's answers about its file. Read is the reading of a
// file the store cannot write, for what it holds.
enum class PreferenceStep { Open, Check, Read, Write, Commit };

// Lets a test hand the store an SQLite result code at a step, as if SQLite had answered it
// there (a full disk, a read-only file, a damaged page): anything other than SQLITE_OK makes
// that step fail with that code. Empty in the game.
using PreferenceFaults = std::function<int(PreferenceStep)>;

// The key-value preference store: text and integer values under text keys, in one SQLite
// database file (WAL journal). Writes are visible at once to every read but stay in an open
// transaction until Flush commits them, so a write that has been flushed survives the process
// being killed, and one that has not may be lost. Closing the store (its destructor) flushes.
//
// A value has one kind: GetInt of a key that holds text (or GetString of an integer) answers
// the default.
//
// Only a file that is itself damaged is moved aside: SQLite calls it not a database or
// corrupt, it fails its integrity check, or its table has another shape. Such a file is
// renamed "<file>.corrupt-<utc time>" (never deleted), logged as an error, and the store
// starts empty on a fresh file. Every other failure (a full disk, a read-only folder or file, a
// file that cannot be opened, an I/O error, another process holding the lock) leaves the file
// where it is: the store then lives in memory, seeded with what the file holds when it can be
// read, and is not persistent until TryReopen succeeds.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file, PreferenceFaults faults = {});
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Each answers false (and logs why) when the database refused the write. While the store
    // is not persistent they write to memory only.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Commits what was written since the last flush; false when the commit failed (the
    // writes then stay pending and the next flush tries again) and, without a log line, while
    // the store is not persistent: nothing reaches the file then.
    bool Flush();

    // While the store lives in memory, tries its file again. On success what was written and
    // deleted in memory meanwhile is committed into the file (keys untouched since keep what
    // the file holds), which is then the store again, and the answer is true. A file whose
    // contents could not be read at the start is never reopened in that run: what the game
    // wrote meanwhile began without them and would overwrite them. On failure nothing changes
    // and nothing is logged: the caller says what the failure means. True while persistent.
    bool TryReopen();

    const std::filesystem::path& File() const { return file_; }
    // False while the store lives in memory because its file cannot be written.
    bool IsPersistent() const { return persistent_; }
    // Why the file could not be used at the last attempt, as SQLite put it; empty while
    // persistent.
    const std::string& WhyNotPersistent() const { return reason_; }

    // The open-result table: true only for the SQLite codes that mean the file itself is
    // damaged (not a database, corrupt), which move it aside.
    static bool MeansDamagedFile(int sqliteCode);

private:
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

    // One open database with the statements the store runs on it.
    struct Connection {
        std::unique_ptr<sqlite3, DbClose> db;
        Statement get;
        Statement set;
        Statement remove;
        Statement removeAll;
    };

    enum class OpenResult { Opened, Damaged, Unavailable };
    OpenResult OpenFile(Connection& into);
    OpenResult Fail(Connection& connection, int code, std::string_view what);
    bool Prepare(Connection& connection);
    void OpenInMemory(bool readFile);
    bool SeedFromFile(sqlite3* memory) const;
    bool CopyInto(Connection& file);
    bool MoveAside(std::string_view reason);
    bool Exec(sqlite3* db, const char* sql, bool report = true);
    int Injected(PreferenceStep step) const;
    bool BeginIfNeeded();
    bool Write(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    void NoteWritten(std::string_view key);
    sqlite3_stmt* Find(std::string_view key) const;

    std::filesystem::path file_;
    PreferenceFaults faults_;
    Connection connection_;
    bool inTransaction_ = false;
    bool persistent_ = false;
    std::string reason_;
    // What was written and deleted while in memory: reopening brings these, and only these,
    // into the file.
    std::set<std::string, std::less<>> writtenInMemory_;
    std::set<std::string, std::less<>> deletedInMemory_;
    bool clearedInMemory_ = false;
    // The file was there at the start but what it holds could not be read.
    bool fileUnread_ = false;
};

// The process's preference store, opened on first use as "preferences.db" in the persistent-
// data folder. Tests and tools point it elsewhere with Open. Close flushes and closes it; the
// application calls it before exit (a store left open is still flushed at exit, silently).
class Preferences {
public:
    static PreferenceStore& Store();
    static PreferenceStore& Open(const std::filesystem::path& file, PreferenceFaults faults = {});
    static void Close();

    static constexpr std::string_view FileName = "preferences.db";
};

}  // namespace Vexo::Engine
