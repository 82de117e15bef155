/*
 * Keeps key-value preferences in an SQLite file through four prepared statements, and falls back
 * to a database in memory when the file cannot be used. The constructor opens the file, moves a
 * damaged one aside and tries again, or calls OpenInMemory. Writes pass through BeginIfNeeded,
 * which opens the transaction that Flush commits, and then Write, which runs the statement; reads
 * pass through Find, whose caller resets the row. While in memory, successful changes are also
 * noted by key, and TryReopen replays them into the file through CopyInto. Preferences holds one
 * shared store for the process.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {
namespace {

constexpr std::string_view LogPrefix = "[PreferenceStore] ";
// The value column has no declared type, so SQLite keeps text as text and integers as integers.
// GetString and GetInt rely on that: after SetString("n", "5"), GetInt("n", 3) answers 3. With a
// typed column the "5" could be converted on its way in.
constexpr const char* TableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Off while the process's statics are being destroyed: the log may already be gone.
bool logEnabled = true;

void LogLine(LogLevel level, std::string_view message) {
    if (!logEnabled) return;
    Log::Write(level, fmt::format("{}{}", LogPrefix, message));
}

void LogError(std::string_view message) {
    LogLine(LogLevel::Error, message);
}

std::string Describe(sqlite3* db) {
    // SQLite leaves the handle null only when it could not allocate one, hence the fixed text.
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// The file as an SQLite URI path: only the characters a URI gives a meaning to are escaped.
std::string UriPath(const std::filesystem::path& file) {
    std::string uri;
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            // The percent sign must be escaped too, or SQLite would decode it: "/a%b#1.db" becomes
            // "/a%25b%231.db".
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

void PreferenceStore::DbClose::operator()(sqlite3* db) const {
    // The _v2 form matters. Assigning a Connection replaces db before its statements, so the
    // database is closed while they still exist; sqlite3_close would refuse, whereas this one puts
    // off the release until the last statement is finalized.
    sqlite3_close_v2(db);
}
void PreferenceStore::StmtFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool PreferenceStore::MeansDamagedFile(int sqliteCode) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT. Without the mask, extended codes would not match.
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

PreferenceStore::PreferenceStore(std::filesystem::path file, PreferenceFaults faults)
    : file_(std::move(file)), faults_(std::move(faults)) {
    Connection opened;
    OpenResult result = OpenFile(opened);
    if (result == OpenResult::Damaged) {
        // A copy, because the second OpenFile clears reason_.
        const std::string why = reason_;
        if (MoveAside(why)) {
            result = OpenFile(opened);
        } else {
            reason_ = why + "; it cannot be moved aside";
        }
    }
    if (result == OpenResult::Opened) {
        connection_ = std::move(opened);
        persistent_ = true;
        return;
    }
    // Contents are read from the file only when it was unavailable. A damaged file is never used
    // as a seed.
    OpenInMemory(result == OpenResult::Unavailable);
}

PreferenceStore::~PreferenceStore() {
    // In memory there is nothing to commit. The connection itself is closed by the member
    // destructors afterwards.
    if (persistent_) Flush();
}

int PreferenceStore::Injected(PreferenceStep step) const {
    // Calling an empty std::function would throw, so an unset hook counts as SQLITE_OK.
    return faults_ ? faults_(step) : SQLITE_OK;
}

PreferenceStore::OpenResult PreferenceStore::Fail(Connection& connection, int code, std::string_view what) {
    sqlite3* db = connection.db.get();
    // An injected code has no message of its own in the database; SQLite's text for it serves.
    const std::string message =
        db && sqlite3_extended_errcode(db) == code ? Describe(db) : sqlite3_errstr(code);
    // The message is built before the connection is dropped, since sqlite3_errmsg needs the open
    // handle. Closing here also lets go of the file before the constructor renames it.
    reason_ = fmt::format("{}: {}", what, message);
    connection = {};
    return MeansDamagedFile(code) ? OpenResult::Damaged : OpenResult::Unavailable;
}

PreferenceStore::OpenResult PreferenceStore::OpenFile(Connection& into) {
    into = {};
    reason_.clear();
    std::error_code error;
    // A failure here is not examined: if the folder is still missing, opening the file fails next
    // and supplies the reason.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    sqlite3* raw = nullptr;
    const int injected = Injected(PreferenceStep::Open);
    const int rc =
        injected != SQLITE_OK
            ? injected
            : sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails. Taking ownership before looking at rc
    // gets it closed and lets Fail read its message.
    into.db.reset(raw);
    if (rc != SQLITE_OK) return Fail(into, rc, "opening it failed");
    sqlite3* db = into.db.get();
    // SQLite quietly opens a write-protected file for reading only; such a file keeps nothing.
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(into, SQLITE_READONLY, "it is read-only");
    sqlite3_extended_result_codes(db, 1);
    // A lock held by another process is waited for up to 500 milliseconds before SQLite answers
    // busy.
    sqlite3_busy_timeout(db, 500);
    // NORMAL in WAL mode: a commit survives the process dying; only a power cut can take the
    // last commits back, and never leaves the file damaged.
    if (!Exec(db, "PRAGMA journal_mode=WAL", false) || !Exec(db, "PRAGMA synchronous=NORMAL", false))
        return Fail(into, sqlite3_extended_errcode(db), "setting up its journal failed");

    const int injectedCheck = Injected(PreferenceStep::Check);
    if (injectedCheck != SQLITE_OK) return Fail(into, injectedCheck, "its check failed");
    sqlite3_stmt* check = nullptr;
    const bool checked = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                         sqlite3_step(check) == SQLITE_ROW;
    // quick_check answers a single row "ok" or rows describing problems, so the first row decides.
    // The text belongs to the statement and has to be compared before the finalize.
    const bool healthy =
        checked && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!checked) return Fail(into, sqlite3_extended_errcode(db), "its check failed");
    if (!healthy) {
        // The check itself ran without an SQLite error, so there is no code for Fail to classify;
        // the result is set directly.
        reason_ = "it failed its integrity check";
        into = {};
        return OpenResult::Damaged;
    }
    // IF NOT EXISTS accepts an existing table named prefs whatever its columns are. A wrong shape
    // shows only when Prepare compiles the statements.
    if (!Exec(db, TableSql, false))
        return Fail(into, sqlite3_extended_errcode(db), "making its table failed");
    if (!Prepare(into)) {
        const int code = sqlite3_extended_errcode(db);
        // The statements only fail to compile over a table of another shape: the file is not ours.
        if ((code & 0xff) == SQLITE_ERROR) {
            reason_ = fmt::format("its table has another shape: {}", Describe(db));
            into = {};
            return OpenResult::Damaged;
        }
        return Fail(into, code, "reading its table failed");
    }
    return OpenResult::Opened;
}

void PreferenceStore::OpenInMemory(bool readFile) {
    persistent_ = false;
    inTransaction_ = false;
    // The first pass may copy the file's contents, the second starts empty. The second is reached
    // only through the continue below, when the copied contents proved unusable.
    for (const bool seed : {readFile, false}) {
        connection_ = {};
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        connection_.db.reset(raw);
        if (!connection_.db) break;
        const bool seeded = seed && SeedFromFile(raw);
        std::error_code error;
        // Set anew in each pass: after a failed seed, an existing file counts as unread and
        // TryReopen will refuse it. A file that does not exist leaves this false, so it may still
        // be created later.
        fileUnread_ = !seeded && std::filesystem::exists(file_, error);
        if (!Exec(raw, TableSql) || !Prepare(connection_)) {
            // Something the file held cannot be used: start empty instead.
            if (seeded) continue;
            break;
        }
        if (seeded) {
            LogError(
                fmt::format("'{}' cannot be written ({}); what it holds is read from it, and preferences "
                            "are kept in memory until it can be written again",
                            file_.string(), reason_));
        } else if (fileUnread_) {
            reason_ += "; what it holds cannot be read, so nothing is written over it in this run";
            LogError(fmt::format("'{}' cannot be used ({}); preferences are kept in memory", file_.string(),
                                 reason_));
        } else {
            LogError(
                fmt::format("'{}' cannot be used ({}); preferences are kept in memory until it can be "
                            "written again",
                            file_.string(), reason_));
        }
        return;
    }
    LogError("cannot open an in-memory store; preferences are not kept");
    // Without a connection, Find answers null and BeginIfNeeded false, so reads give their
    // defaults and writes fail.
    connection_ = {};
}

bool PreferenceStore::SeedFromFile(sqlite3* memory) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) return false;
    // A WAL file may need its shared-memory file made even to be read; where nothing can be
    // made, it is read as a file that cannot change.
    for (const bool immutable : {false, true}) {
        const std::string name = immutable ? "file:" + UriPath(file_) + "?immutable=1" : file_.string();
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        const int injected = Injected(PreferenceStep::Read);
        const int rc = injected != SQLITE_OK ? injected : sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        const std::unique_ptr<sqlite3, DbClose> source(raw);
        if (rc != SQLITE_OK) continue;
        sqlite3_backup* backup = sqlite3_backup_init(memory, "main", raw, "main");
        if (!backup) continue;
        // -1 copies all pages in one step, and only SQLITE_DONE means the copy is complete. The
        // backup is finished before source closes the file at the end of the pass.
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped == SQLITE_DONE) return true;
    }
    return false;
}

bool PreferenceStore::Prepare(Connection& connection) {
    const auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(connection.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(raw);
            return false;
        }
        statement.reset(raw);
        return true;
    };
    // The chain stops at the first statement that fails, so the connection's error code still
    // describes that failure when OpenFile reads it.
    return prepare(connection.get, "SELECT value FROM prefs WHERE key = ?1") &&
           prepare(connection.set,
                   "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                   "excluded.value") &&
           prepare(connection.remove, "DELETE FROM prefs WHERE key = ?1") &&
           prepare(connection.removeAll, "DELETE FROM prefs");
}

bool PreferenceStore::CopyInto(Connection& file) {
    sqlite3* target = file.db.get();
    const auto step = [&](sqlite3_stmt* statement) {
        const int injected = Injected(PreferenceStep::Write);
        const int rc = injected != SQLITE_OK ? injected : sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        // Fail closes the file's connection, which rolls back its transaction and finalizes its
        // statements. reason_ is empty on entry because OpenFile cleared it, so the first failure
        // is the one kept.
        if (rc != SQLITE_DONE && reason_.empty()) Fail(file, rc, "writing the kept preferences failed");
        return rc == SQLITE_DONE;
    };
    if (!Exec(target, "BEGIN", false)) {
        Fail(file, sqlite3_extended_errcode(target), "writing the kept preferences failed");
        return false;
    }
    // Clearing has to come first, or it would wipe the rows written below. After DeleteAll and
    // then SetInt("a", 1) in memory, the file ends up holding only "a".
    bool ok = !clearedInMemory_ || step(file.removeAll.get());
    for (const auto& key : deletedInMemory_) {
        // Checked before the statement is touched, since a failed step has already released it.
        if (!ok) break;
        sqlite3_bind_text(file.remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        ok = step(file.remove.get());
    }
    // Only what was written here goes over: the rest of the file may be newer than what
    // memory read from it.
    for (const auto& key : writtenInMemory_) {
        if (!ok) break;
        // Find reads connection_, which is still the memory database here; the value is carried
        // over with its kind, text or integer.
        sqlite3_stmt* row = Find(key);
        if (!row) continue;
        sqlite3_bind_text(file.set.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_value(file.set.get(), 2, sqlite3_column_value(row, 0));
        ok = step(file.set.get());
        sqlite3_reset(row);
    }
    if (ok) {
        const int injected = Injected(PreferenceStep::Commit);
        ok = injected == SQLITE_OK && Exec(target, "COMMIT", false);
        // The error code is taken before Fail closes the connection it comes from.
        if (!ok && file.db)
            Fail(file, injected != SQLITE_OK ? injected : sqlite3_extended_errcode(target),
                 "committing the kept preferences failed");
    }
    if (!ok && file.db) {
        Exec(target, "ROLLBACK", false);
        file = {};
    }
    return ok;
}

bool PreferenceStore::MoveAside(std::string_view reason) {
    std::error_code error;
    // With no file there is nothing in the way, and the caller can open a fresh one.
    if (!std::filesystem::exists(file_, error)) return true;
    const DateTime now = Time::Clock().UtcNow();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(),
                                          now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path aside;
    for (int n = 0;; ++n) {
        aside = file_;
        // A second file in the same second gets a number: ".corrupt-STAMP" is followed by
        // ".corrupt-STAMP-1". rename would replace an existing file, so a free name is looked for
        // first.
        aside += n == 0 ? fmt::format(".corrupt-{}", stamp) : fmt::format(".corrupt-{}-{}", stamp, n);
        if (!std::filesystem::exists(aside, error)) break;
    }
    std::filesystem::rename(file_, aside, error);
    if (error) {
        LogError(fmt::format("'{}' is damaged ({}) and cannot be moved aside: {}", file_.string(), reason,
                             error.message()));
        return false;
    }
    // The journal belongs to the damaged file; it goes with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
    }
    LogError(fmt::format("'{}' is damaged ({}); moved aside to '{}', starting with empty preferences",
                         file_.string(), reason, aside.string()));
    return true;
}

bool PreferenceStore::Exec(sqlite3* db, const char* sql, bool report) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (report) LogError(fmt::format("'{}' failed: {}", sql, message ? message : Describe(db)));
    // The message is allocated by SQLite and must go back through sqlite3_free, which ignores
    // null.
    sqlite3_free(message);
    return false;
}

bool PreferenceStore::BeginIfNeeded() {
    if (!connection_.db) return false;
    if (inTransaction_) return true;
    // The transaction stays open across writes until Flush. In memory mode it is begun too, but
    // Flush never commits it.
    inTransaction_ = Exec(connection_.db.get(), "BEGIN");
    return inTransaction_;
}

bool PreferenceStore::Write(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    const int injected = Injected(PreferenceStep::Write);
    const int rc = injected != SQLITE_OK ? injected : sqlite3_step(statement);
    sqlite3_reset(statement);
    // The bound text was passed as SQLITE_STATIC and points into the caller's strings, so the
    // bindings are dropped before those can go away.
    sqlite3_clear_bindings(statement);
    // Some errors roll the whole transaction back; keep track of whether one is still open.
    inTransaction_ = sqlite3_get_autocommit(connection_.db.get()) == 0;
    if (rc == SQLITE_DONE) return true;
    const std::string why = injected != SQLITE_OK ? sqlite3_errstr(injected) : Describe(connection_.db.get());
    LogError(fmt::format("{} '{}' failed: {}", action, key, why));
    return false;
}

sqlite3_stmt* PreferenceStore::Find(std::string_view key) const {
    if (!connection_.get) return nullptr;
    sqlite3_stmt* statement = connection_.get.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The row stays current on the shared statement. The caller must take its value and then reset
    // it before the next Find, because SQLite refuses to bind to a statement that is still
    // running. When there is no row, the reset is done here.
    if (sqlite3_step(statement) == SQLITE_ROW) return statement;
    sqlite3_reset(statement);
    return nullptr;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    sqlite3_stmt* row = Find(key);
    if (!row) return std::string(defaultValue);
    std::string value(defaultValue);
    if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // The length comes from SQLite, so text with null characters inside is returned whole.
        value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    }
    sqlite3_reset(row);
    return value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    sqlite3_stmt* row = Find(key);
    if (!row) return defaultValue;
    int value = defaultValue;
    if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = sqlite3_column_int(row, 0);
    sqlite3_reset(row);
    return value;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    sqlite3_stmt* row = Find(key);
    // Any kind of value counts, so this can be true for a key where GetInt still answers its
    // default.
    if (!row) return false;
    sqlite3_reset(row);
    return true;
}

void PreferenceStore::NoteWritten(std::string_view key) {
    if (persistent_) return;
    // A key is kept in at most one of the two sets, whichever change came last. The transparent
    // comparison lets find take the string_view without building a string.
    if (const auto deleted = deletedInMemory_.find(key); deleted != deletedInMemory_.end())
        deletedInMemory_.erase(deleted);
    writtenInMemory_.emplace(key);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!BeginIfNeeded()) return false;
    sqlite3_stmt* statement = connection_.set.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text64(statement, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (!Write(statement, "writing", key)) return false;
    NoteWritten(key);
    return true;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    if (!BeginIfNeeded()) return false;
    sqlite3_stmt* statement = connection_.set.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, value);
    if (!Write(statement, "writing", key)) return false;
    NoteWritten(key);
    return true;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    if (!BeginIfNeeded()) return false;
    sqlite3_stmt* statement = connection_.remove.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!Write(statement, "deleting", key)) return false;
    if (!persistent_) {
        if (const auto written = writtenInMemory_.find(key); written != writtenInMemory_.end())
            writtenInMemory_.erase(written);
        // Noted even if memory had no such key: the DELETE succeeds without a row, and the file
        // may hold the key by the time it is reopened.
        deletedInMemory_.emplace(key);
    }
    return true;
}

bool PreferenceStore::DeleteAll() {
    if (!BeginIfNeeded()) return false;
    if (!Write(connection_.removeAll.get(), "deleting", "every key")) return false;
    if (!persistent_) {
        deletedInMemory_.clear();
        writtenInMemory_.clear();
        // The flag stands for every earlier deletion, so both sets start over and record only what
        // follows.
        clearedInMemory_ = true;
    }
    return true;
}

bool PreferenceStore::Flush() {
    if (!connection_.db || !persistent_) return false;
    // No open transaction means nothing was written since the last commit, which counts as
    // success.
    if (!inTransaction_) return true;
    if (const int injected = Injected(PreferenceStep::Commit); injected != SQLITE_OK) {
        LogError(fmt::format("'COMMIT' failed: {}", sqlite3_errstr(injected)));
        return false;
    }
    const bool committed = Exec(connection_.db.get(), "COMMIT");
    // A commit refused because the database is busy leaves the transaction open for another try,
    // while other errors roll it back. SQLite's autocommit state tells which one happened.
    inTransaction_ = sqlite3_get_autocommit(connection_.db.get()) == 0;
    if (!committed && !inTransaction_)
        LogError("the commit was rolled back; the writes since the last flush are lost");
    return committed;
}

bool PreferenceStore::TryReopen() {
    if (persistent_) return true;
    if (fileUnread_) return false;
    Connection file;
    if (OpenFile(file) != OpenResult::Opened) return false;
    if (!CopyInto(file)) return false;
    // Replaced only after CopyInto has succeeded, since that reads its values from the memory
    // database held here. The file's transaction is already committed, hence inTransaction_ is
    // false below.
    connection_ = std::move(file);
    persistent_ = true;
    inTransaction_ = false;
    deletedInMemory_.clear();
    writtenInMemory_.clear();
    clearedInMemory_ = false;
    reason_.clear();
    LogLine(LogLevel::Info,
            fmt::format("'{}' can be written again; what was kept in memory is saved in it", file_.string()));
    return true;
}

namespace {
// Closes a store still open when the process ends normally, so its last writes are committed.
// The log may be destroyed by then, so the store stays quiet; the application closes it
// earlier (Preferences::Close) to hear about a failure.
struct SharedStoreHolder {
    std::unique_ptr<PreferenceStore> store;
    ~SharedStoreHolder() {
        // Must precede the reset, whose final Flush may try to log.
        logEnabled = false;
        store.reset();
    }
};

std::unique_ptr<PreferenceStore>& SharedStore() {
    static SharedStoreHolder holder;
    return holder.store;
}
}  // namespace

PreferenceStore& Preferences::Store() {
    auto& store = SharedStore();
    if (!store) store = std::make_unique<PreferenceStore>(Paths::PersistentDataPath() / FileName);
    return *store;
}

PreferenceStore& Preferences::Open(const std::filesystem::path& file, PreferenceFaults faults) {
    auto& store = SharedStore();
    // The old store is flushed and closed before the new one is built; otherwise both could have
    // the same file open at once. References obtained earlier from Store or Open end here.
    store.reset();
    store = std::make_unique<PreferenceStore>(file, std::move(faults));
    return *store;
}

void Preferences::Close() {
    // A later Store call opens the default file again, even if Open had chosen another one.
    SharedStore().reset();
}

}  // namespace Vexo::Engine
