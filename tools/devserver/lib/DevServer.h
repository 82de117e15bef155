#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Vexo::DevServer {

class StateStore;

// An answer a test puts in front of the real one for the next request to a path.
struct ScriptedAnswer {
    int status = 200;
    // Sent as it is (broken JSON, byte-order marks, anything).
    std::string body;
    std::string contentType = "application/json";
    // Waited before answering.
    int delayMilliseconds = 0;
    // No answer until ReleaseHangs (or Stop).
    bool hang = false;
    // The status line and headers go out, then the connection is closed mid-body.
    bool drop = false;
};

struct LoggedRequest {
    std::string method;
    std::string path;
    // Decoded query parameters.
    std::multimap<std::string, std::string> query;
    std::multimap<std::string, std::string> headers;
    std::string body;

    std::string Header(std::string_view name) const;
};

// The game's contract server: the backend's endpoints over HTTP on 127.0.0.1, its players kept
// in a SQLite file (or in memory), its settings seeded from a JSON of defaults. In tests it runs
// in the test's process on an ephemeral port, where answers can be scripted per path.
//
// Players log in with their device: auth-device finds the player by device_id (a vexo_id the
// body names is used only when it is bound to that device), creates one when there is none, and
// answers with a random session cookie "sid". Every other endpoint answers 401 without a valid
// session. Bodies are capped at 1 MB. Nothing secret is logged. Every answer carries a "Date"
// header: the content download takes the server's clock from it.
//
// auth-fb takes only the access tokens the desktop social stand-in issues (the setting
// "social_tokens": token -> social id) and binds that id to the device's player. auth-apple takes
// an Apple user id already bound to the device's player, or one arriving with an authorisation
// code the desktop sign-in stand-in issues (the setting "apple_codes"): the server fakes the
// exchange for a refresh token without any outbound call; anything else is a 403. apple-revoke
// drops the faked refresh token, 400 when there is none.
//
// api/logs/ takes loading-log parts without a session (a start that stalls before its log-in is
// what the log is for): a part with all its text fields is kept in memory, the newest
// MaxLogParts of them, and answered with {}.
class Server {
public:
    static constexpr std::size_t MaxBodyBytes = 1024 * 1024;
    static constexpr std::size_t MaxLogParts = 1000;

    struct Options {
        // 0: any free port.
        int port = 0;
        // Empty: the players live in memory for the server's lifetime.
        std::filesystem::path statePath;
        // The JSON of defaults; empty: tools/devserver/defaults.json of the source tree.
        std::filesystem::path defaultsPath;
        // Prints one line per request (method, path, status) to stdout.
        bool logRequests = false;
    };

    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds to 127.0.0.1 and serves on a thread of its own; false when it cannot bind.
    bool Start();
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT/".
    std::string BaseUrl() const;

    // Queues an answer for the next request to `path` ("/api/profile/sync-progress").
    void Script(const std::string& path, ScriptedAnswer answer);
    void ClearScripts();
    // Lets every hanging answer go.
    void ReleaseHangs();
    // Every session ends: the next call without a new log-in gets a 401.
    void ForgetSessions();

    std::vector<LoggedRequest> Requests() const;
    std::size_t CountOf(std::string_view method, std::string_view path) const;
    void ClearRequests();

    // The loading-log parts received, oldest first.
    std::vector<nlohmann::json> LogParts() const;

    // Real time spent inside the handlers so far, for benches that subtract it.
    double HandlerSeconds() const;

    // Publishes a content-update archive at `published` (UTC "yyyy-MM-dd HH:mm:ss"; empty:
    // now). api/game/update answers the newest one published after the game's last update.
    void PublishUpdate(const std::string& bytes, const std::string& published = {});
    // Stores the cross-promotion package api/inapp/crosspromo answers from now on.
    void PublishCrosspromo(const std::string& bytes);
    // The UTC time as the archives are stamped.
    static std::string UtcText(std::chrono::system_clock::time_point time);

    // Adds questions and bonuses credited back to the device's player at its next log-in.
    void AddRecredit(const std::string& deviceId, const nlohmann::json& credit);
    // The progress the server keeps for the device's player (null when there is none).
    nlohmann::json ProgressOf(const std::string& deviceId) const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    bool AnswerScripted(const std::string& path, httplib::Response& response);
    void Route(const httplib::Request& request, httplib::Response& response);
    // A log-in's session: its player, its id, and whether that log-in made the player.
    struct Session {
        std::string player;
        std::string id;
        bool createdPlayer = false;
    };
    // The open session the request's cookie names, if any.
    std::optional<Session> SessionOf(const httplib::Request& request) const;

    void AuthDevice(const httplib::Request& request, httplib::Response& response);
    void AuthSocial(const std::string& provider, const httplib::Request& request,
                    httplib::Response& response);
    void AppleRevoke(const std::string& player, httplib::Response& response);
    // Opens a session for the player and answers as every log-in does.
    void LoggedIn(const std::string& player, bool created, httplib::Response& response);
    void SyncProgress(const Session& session, const httplib::Request& request, httplib::Response& response);
    void Rating(const std::string& player, const httplib::Request& request, httplib::Response& response);
    void DeleteApple(const std::string& player, httplib::Response& response);
    void DeleteFull(const std::string& player, httplib::Response& response);
    void ContentUpdate(const httplib::Request& request, httplib::Response& response);
    void Crosspromo(const httplib::Request& request, httplib::Response& response);
    void LoadingLog(const httplib::Request& request, httplib::Response& response);

    Options options_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<StateStore> store_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::uint64_t releaseGeneration_ = 0;
    bool stopping_ = false;
    std::map<std::string, std::deque<ScriptedAnswer>> scripts_;
    std::map<std::string, Session> sessions_;
    std::vector<LoggedRequest> requests_;
    std::deque<nlohmann::json> logParts_;
    double handlerSeconds_ = 0.0;
};

}  // namespace Vexo::DevServer
