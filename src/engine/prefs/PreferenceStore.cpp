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

// Off while the process's statics are being destroyed: the log may already be gone.
bool logEnabled = true;

void LogError(std::string_view message) {
    if (!logEnabled) return;
    Log::Write(LogLevel::Error, fmt::format("{}{}", LogPrefix, message));
}

std::string Describe(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

}  // namespace

void PreferenceStore::DbClose::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PreferenceStore::StmtFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    OpenResult result = OpenFile();
    if (result == OpenResult::Damaged) {
        MoveAside("cannot be opened or is damaged");
        result = OpenFile();
    }
    if (result == OpenResult::Opened) return;
    // Busy (another process holds it) or impossible to create: keep the file as it is.
    LogError(fmt::format("cannot use '{}'; preferences are kept in memory for this run", file_.string()));
    OpenInMemory();
}

PreferenceStore::~PreferenceStore() {
    if (db_) Flush();
}

PreferenceStore::OpenResult PreferenceStore::OpenFile() {
    db_.reset();
    // A file another process has locked is not damaged; anything else that fails is.
    const auto failed = [&] {
        const int code = db_ ? (sqlite3_errcode(db_.get()) & 0xff) : SQLITE_NOMEM;
        get_.reset(), set_.reset(), delete_.reset(), deleteAll_.reset();
        db_.reset();
        return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM ? OpenResult::Unavailable
                                                                                    : OpenResult::Damaged;
    };
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        LogError(fmt::format("open '{}' failed: {}", file_.string(), Describe(raw)));
        return failed();
    }
    sqlite3_busy_timeout(db_.get(), 500);
    // NORMAL in WAL mode: a commit survives the process dying; only a power cut can take the
    // last commits back, and never leaves the file damaged.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL")) return failed();
    sqlite3_stmt* check = nullptr;
    const bool checked =
        sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW;
    const bool healthy =
        checked && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!checked) {
        LogError(fmt::format("'{}' cannot be checked: {}", file_.string(), Describe(db_.get())));
        return failed();
    }
    if (!healthy) {
        LogError(fmt::format("'{}' failed its integrity check", file_.string()));
        get_.reset(), set_.reset(), delete_.reset(), deleteAll_.reset();
        db_.reset();
        return OpenResult::Damaged;
    }
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") ||
        !Prepare()) {
        return failed();
    }
    persistent_ = true;
    return OpenResult::Opened;
}

void PreferenceStore::OpenInMemory() {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    db_.reset(raw);
    persistent_ = false;
    if (!db_ || !Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") ||
        !Prepare()) {
        LogError("cannot open an in-memory store; preferences are not kept");
        get_.reset(), set_.reset(), delete_.reset(), deleteAll_.reset();
        db_.reset();
    }
}

bool PreferenceStore::Prepare() {
    const auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            LogError(fmt::format("cannot prepare '{}': {}", sql, Describe(db_.get())));
            sqlite3_finalize(raw);
            return false;
        }
        statement.reset(raw);
        return true;
    };
    return prepare(get_, "SELECT value FROM prefs WHERE key = ?1") &&
           prepare(set_,
                   "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                   "excluded.value") &&
           prepare(delete_, "DELETE FROM prefs WHERE key = ?1") && prepare(deleteAll_, "DELETE FROM prefs");
}

void PreferenceStore::MoveAside(std::string_view reason) {
    get_.reset(), set_.reset(), delete_.reset(), deleteAll_.reset();
    db_.reset();
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    const DateTime now = Time::Clock().UtcNow();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(),
                                          now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path aside;
    for (int n = 0;; ++n) {
        aside = file_;
        aside += n == 0 ? fmt::format(".corrupt-{}", stamp) : fmt::format(".corrupt-{}-{}", stamp, n);
        if (!std::filesystem::exists(aside, error)) break;
    }
    std::filesystem::rename(file_, aside, error);
    if (error) {
        LogError(
            fmt::format("'{}' {} and cannot be moved aside: {}", file_.string(), reason, error.message()));
        return;
    }
    // The journal belongs to the damaged file; it goes with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
    }
    LogError(fmt::format("'{}' {}; moved aside to '{}', starting with empty preferences", file_.string(),
                         reason, aside.string()));
}

bool PreferenceStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    LogError(fmt::format("'{}' failed: {}", sql, message ? message : Describe(db_.get())));
    sqlite3_free(message);
    return false;
}

bool PreferenceStore::BeginIfNeeded() {
    if (!db_) return false;
    if (inTransaction_) return true;
    inTransaction_ = Exec("BEGIN");
    return inTransaction_;
}

bool PreferenceStore::Write(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Some errors roll the whole transaction back; keep track of whether one is still open.
    inTransaction_ = sqlite3_get_autocommit(db_.get()) == 0;
    if (rc == SQLITE_DONE) return true;
    LogError(fmt::format("{} '{}' failed: {}", action, key, Describe(db_.get())));
    return false;
}

sqlite3_stmt* PreferenceStore::Find(std::string_view key) const {
    if (!get_) return nullptr;
    sqlite3_stmt* statement = get_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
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
    if (!row) return false;
    sqlite3_reset(row);
    return true;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!BeginIfNeeded()) return false;
    sqlite3_stmt* statement = set_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text64(statement, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Write(statement, "writing", key);
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    if (!BeginIfNeeded()) return false;
    sqlite3_stmt* statement = set_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, value);
    return Write(statement, "writing", key);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    if (!BeginIfNeeded()) return false;
    sqlite3_stmt* statement = delete_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Write(statement, "deleting", key);
}

bool PreferenceStore::DeleteAll() {
    if (!BeginIfNeeded()) return false;
    return Write(deleteAll_.get(), "deleting", "every key");
}

bool PreferenceStore::Flush() {
    if (!db_) return false;
    if (!inTransaction_) return true;
    const bool committed = Exec("COMMIT");
    inTransaction_ = sqlite3_get_autocommit(db_.get()) == 0;
    if (!committed && !inTransaction_)
        LogError("the commit was rolled back; the writes since the last flush are lost");
    return committed;
}

namespace {
// Closes a store still open when the process ends normally, so its last writes are committed.
// The log may be destroyed by then, so the store stays quiet; the application closes it
// earlier (Preferences::Close) to hear about a failure.
struct SharedStoreHolder {
    std::unique_ptr<PreferenceStore> store;
    ~SharedStoreHolder() {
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

PreferenceStore& Preferences::Open(const std::filesystem::path& file) {
    auto& store = SharedStore();
    store.reset();
    store = std::make_unique<PreferenceStore>(file);
    return *store;
}

void Preferences::Close() {
    SharedStore().reset();
}

}  // namespace Vexo::Engine
