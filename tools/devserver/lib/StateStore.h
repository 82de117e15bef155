#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Vexo::DevServer {

// The contract server's players and settings in SQLite. Every statement binds its values: no
// text a client sends becomes part of SQL. Not thread-safe: the server serialises its calls.
class StateStore {
public:
    // An empty path keeps everything in memory.
    explicit StateStore(const std::filesystem::path& path);
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    // Stores each default whose key is not stored yet.
    void Seed(const nlohmann::json& defaults);
    nlohmann::json Setting(const std::string& key) const;

    std::optional<std::string> PlayerOfDevice(const std::string& deviceId) const;
    std::string CreatePlayer(const std::string& deviceId, const nlohmann::json& progress);
    bool Exists(const std::string& player) const;
    void Delete(const std::string& player);
    bool AppleBound(const std::string& player) const;
    void SetAppleBound(const std::string& player, bool bound);

    // Social identities ("fb" or "apple" with the network's user id) bound to players.
    std::optional<std::string> PlayerOfIdentity(const std::string& provider,
                                                const std::string& subject) const;
    void BindIdentity(const std::string& provider, const std::string& subject, const std::string& player);
    // Whether the server holds a refresh token (faked) for the player's Apple identity.
    bool HasAppleRefresh(const std::string& player) const;
    void SetAppleRefresh(const std::string& player, bool held);

    nlohmann::json Progress(const std::string& player) const;
    void SetProgress(const std::string& player, const nlohmann::json& progress);
    std::vector<std::pair<std::string, nlohmann::json>> AllProgress() const;

    void AddRecredit(const std::string& player, const nlohmann::json& credit);
    // The pending credits, now handed out.
    nlohmann::json TakeRecredits(const std::string& player);

    // Published archives of a kind ("update", "crosspromo"); `published` is UTC text
    // "yyyy-MM-dd HH:mm:ss", which orders as the time does.
    void AddArchive(const std::string& kind, const std::string& published, const std::string& bytes);
    // The newest archive of the kind published after `after` (same form), if any.
    std::optional<std::string> NewestArchive(const std::string& kind, const std::string& after) const;

private:
    void Exec(const char* sql) const;

    sqlite3* db_ = nullptr;
};

}  // namespace Vexo::DevServer
