/*
 * Keeps the players, identities, archives and settings of the server in one SQLite connection,
 * which the constructor opens and prepares and the destructor closes. Each method makes its own
 * short-lived prepared statement, binds the values, steps it and copies out what it needs, so no
 * statement outlives the call. JSON values are stored as dumped text and parsed again on reading,
 * with a fallback for text that does not parse. SQLite errors while preparing or stepping surface
 * as std::runtime_error, while an update that matches no row passes silently.
 */
#include "StateStore.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>

namespace Vexo::DevServer {

namespace {

// One prepared statement, finalised however the call ends.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // On failure SQLite leaves the handle null, so throwing here, where the destructor will
        // not run, leaks nothing.
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes start at 1, while the columns read by Text and Int start at 0.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the argument may be a temporary such as the
    // result of dump(). Returning the statement lets a whole query be chained on an unnamed
    // Statement, which lives until the end of the full expression.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int value) {
        sqlite3_bind_int(statement_, index, value);
        return *this;
    }
    // True when a row is ready to read, false when the statement has finished. Writes here finish
    // without a row, so their callers ignore the result; a broken constraint throws.
    bool Step() {
        const int status = sqlite3_step(statement_);
        if (status != SQLITE_ROW && status != SQLITE_DONE) throw std::runtime_error("SQLite step failed");
        return status == SQLITE_ROW;
    }
    std::string Text(int column) const {
        // The text is fetched before its size, because the fetch may convert the value and change
        // its length. Using the byte count instead of a terminator keeps zero bytes, which
        // NewestArchive needs for its blobs. A NULL column becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    int Int(int column) const { return sqlite3_column_int(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

nlohmann::json ParseStored(const std::string& text, nlohmann::json fallback) {
    // With exceptions turned off, a failed parse gives a discarded value, which is swapped for the
    // caller's fallback.
    auto value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? fallback : value;
}

}  // namespace

StateStore::StateStore(const std::filesystem::path& path) {
    const std::string file = path.empty() ? std::string(":memory:") : path.string();
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, so the message is copied
        // first and the connection then closed.
        const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("Cannot open the state '" + file + "': " + error);
    }
    // Write-ahead logging lets this connection go on reading while another process, such as a
    // publish command, writes to the same file. An in-memory database keeps its own journal mode
    // without an error.
    Exec("PRAGMA journal_mode=WAL;");
    Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);");
    // UNIQUE on device_id allows one player per device. IF NOT EXISTS leaves an existing table as
    // it is, so a column added here does not reach state files already created.
    Exec(
        "CREATE TABLE IF NOT EXISTS players (vexo_id TEXT PRIMARY KEY, device_id TEXT NOT NULL UNIQUE, "
        "progress TEXT NOT NULL, recredits TEXT NOT NULL DEFAULT '[]', apple INTEGER NOT NULL DEFAULT 0);");
    Exec(
        "CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, subject TEXT NOT NULL, "
        "vexo_id TEXT NOT NULL, refresh INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (provider, subject));");
    Exec(
        "CREATE TABLE IF NOT EXISTS archives (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, "
        "published TEXT NOT NULL, bytes BLOB NOT NULL);");
}

void StateStore::AddArchive(const std::string& kind, const std::string& published, const std::string& bytes) {
    Statement(db_, "INSERT INTO archives (kind, published, bytes) VALUES (?1, ?2, ?3);")
        .Bind(1, kind)
        .Bind(2, published)
        .BindBlob(3, bytes)
        .Step();
}

std::optional<std::string> StateStore::NewestArchive(const std::string& kind,
                                                     const std::string& after) const {
    // The comparison is strict: an archive stamped exactly `after` is not returned. Among equal
    // stamps the higher id, the one inserted later, wins.
    Statement statement(db_,
                        "SELECT bytes FROM archives WHERE kind = ?1 AND published > ?2 "
                        "ORDER BY published DESC, id DESC LIMIT 1;");
    statement.Bind(1, kind).Bind(2, after);
    if (!statement.Step()) return std::nullopt;
    return statement.Text(0);
}

StateStore::~StateStore() {
    sqlite3_close(db_);
}

void StateStore::Exec(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free releases SQLite's buffer.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + message);
    }
}

void StateStore::Seed(const nlohmann::json& defaults) {
    if (!defaults.is_object()) return;
    for (const auto& [key, value] : defaults.items()) {
        // A stored key wins over the default, so editing the defaults does not change a state file
        // that already has that key.
        Statement(db_, "INSERT OR IGNORE INTO settings (key, value) VALUES (?1, ?2);")
            .Bind(1, key)
            .Bind(2, value.dump())
            .Step();
    }
}

nlohmann::json StateStore::Setting(const std::string& key) const {
    Statement s(db_, "SELECT value FROM settings WHERE key = ?1;");
    s.Bind(1, key);
    // A missing key and an unreadable value both come back as null.
    return s.Step() ? ParseStored(s.Text(0), nullptr) : nlohmann::json();
}

std::optional<std::string> StateStore::PlayerOfDevice(const std::string& deviceId) const {
    Statement s(db_, "SELECT vexo_id FROM players WHERE device_id = ?1;");
    s.Bind(1, deviceId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

std::string StateStore::CreatePlayer(const std::string& deviceId, const nlohmann::json& progress) {
    std::string id;
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device random;
    // Each digit takes one of 16 values, for example 27 % 16 = 11 gives 'b', so 24 digits carry 96
    // bits. A repeated id or device would break a constraint and throw at the insert.
    for (int i = 0; i < 24; ++i) id += Hex[random() % 16];
    Statement(db_, "INSERT INTO players (vexo_id, device_id, progress) VALUES (?1, ?2, ?3);")
        .Bind(1, id)
        .Bind(2, deviceId)
        .Bind(3, progress.dump())
        .Step();
    return id;
}

bool StateStore::Exists(const std::string& player) const {
    Statement s(db_, "SELECT 1 FROM players WHERE vexo_id = ?1;");
    s.Bind(1, player);
    return s.Step();
}

void StateStore::Delete(const std::string& player) {
    Statement(db_, "DELETE FROM players WHERE vexo_id = ?1;").Bind(1, player).Step();
}

bool StateStore::AppleBound(const std::string& player) const {
    Statement s(db_, "SELECT apple FROM players WHERE vexo_id = ?1;");
    s.Bind(1, player);
    // The column is read only once a row exists; an unknown player counts as not bound.
    return s.Step() && s.Int(0) != 0;
}

void StateStore::SetAppleBound(const std::string& player, bool bound) {
    Statement(db_, "UPDATE players SET apple = ?2 WHERE vexo_id = ?1;")
        .Bind(1, player)
        .Bind(2, bound ? 1 : 0)
        .Step();
}

std::optional<std::string> StateStore::PlayerOfIdentity(const std::string& provider,
                                                        const std::string& subject) const {
    Statement s(db_, "SELECT vexo_id FROM identities WHERE provider = ?1 AND subject = ?2;");
    s.Bind(1, provider).Bind(2, subject);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void StateStore::BindIdentity(const std::string& provider, const std::string& subject,
                              const std::string& player) {
    // One row per provider and subject: binding the same subject to a second player moves the row
    // instead of adding another. Its refresh flag stays as it was.
    Statement(db_,
              "INSERT INTO identities (provider, subject, vexo_id) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (provider, subject) DO UPDATE SET vexo_id = excluded.vexo_id;")
        .Bind(1, provider)
        .Bind(2, subject)
        .Bind(3, player)
        .Step();
}

bool StateStore::HasAppleRefresh(const std::string& player) const {
    Statement s(db_, "SELECT 1 FROM identities WHERE provider = 'apple' AND vexo_id = ?1 AND refresh = 1;");
    s.Bind(1, player);
    return s.Step();
}

void StateStore::SetAppleRefresh(const std::string& player, bool held) {
    // Only changes rows that exist, so the Apple identity has to be bound to the player first.
    Statement(db_, "UPDATE identities SET refresh = ?2 WHERE provider = 'apple' AND vexo_id = ?1;")
        .Bind(1, player)
        .Bind(2, held ? 1 : 0)
        .Step();
}

nlohmann::json StateStore::Progress(const std::string& player) const {
    Statement s(db_, "SELECT progress FROM players WHERE vexo_id = ?1;");
    s.Bind(1, player);
    // Null means there is no such player; an existing player whose text does not parse gets an
    // empty object.
    return s.Step() ? ParseStored(s.Text(0), nlohmann::json::object()) : nlohmann::json();
}

void StateStore::SetProgress(const std::string& player, const nlohmann::json& progress) {
    // Replaces the whole document without merging. dump() throws on strings that are not valid
    // UTF-8, before the step, so the old progress then stays.
    Statement(db_, "UPDATE players SET progress = ?2 WHERE vexo_id = ?1;")
        .Bind(1, player)
        .Bind(2, progress.dump())
        .Step();
}

std::vector<std::pair<std::string, nlohmann::json>> StateStore::AllProgress() const {
    std::vector<std::pair<std::string, nlohmann::json>> all;
    Statement s(db_, "SELECT vexo_id, progress FROM players ORDER BY vexo_id;");
    while (s.Step()) all.emplace_back(s.Text(0), ParseStored(s.Text(1), nlohmann::json::object()));
    return all;
}

void StateStore::AddRecredit(const std::string& player, const nlohmann::json& credit) {
    Statement s(db_, "SELECT recredits FROM players WHERE vexo_id = ?1;");
    s.Bind(1, player);
    if (!s.Step()) return;
    // The list is read, extended and written back whole: '[1]' plus 2 is stored as '[1,2]'. Both
    // steps rely on no other call changing the row in between.
    auto credits = ParseStored(s.Text(0), nlohmann::json::array());
    credits.push_back(credit);
    Statement(db_, "UPDATE players SET recredits = ?2 WHERE vexo_id = ?1;")
        .Bind(1, player)
        .Bind(2, credits.dump())
        .Step();
}

nlohmann::json StateStore::TakeRecredits(const std::string& player) {
    Statement s(db_, "SELECT recredits FROM players WHERE vexo_id = ?1;");
    s.Bind(1, player);
    if (!s.Step()) return nlohmann::json::array();
    // Parsed into its own copy before the column is reset, so each credit is returned once and a
    // second call gives an empty array.
    auto credits = ParseStored(s.Text(0), nlohmann::json::array());
    Statement(db_, "UPDATE players SET recredits = '[]' WHERE vexo_id = ?1;").Bind(1, player).Step();
    return credits;
}

}  // namespace Vexo::DevServer
