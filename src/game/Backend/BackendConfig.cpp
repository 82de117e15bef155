/*
 * Turns the authored or overridden settings into one checked base address and the HTTP client's
 * time-outs. The first call of Current reads the JSON file and hands it to Apply, which lets an
 * override win, runs the address through Accept and stores the outcome in the shared State; later
 * calls return the stored settings. A missing file, damaged JSON or a refused address leaves the
 * base address empty, which IsOnline reports as offline.
 */
#include "game/Backend/BackendConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/data/Json.h"
#include "engine/platform/Paths.h"
#include "game/Debug.h"

namespace Vexo {

namespace {

struct State {
    // Empty until the settings are first read. Its Url stays as authored or overridden, even when
    // refused; only baseUrl holds the accepted form.
    std::optional<BackendConfig> config;
    std::string baseUrl;
    std::optional<std::string> override;
};

State& Settings() {
    static State state;
    return state;
}

bool IsLoopbackV4(std::string_view host) {
    int parts = 0;
    int first = -1;
    while (!host.empty()) {
        const auto dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        int value = -1;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || part.size() > 3 || error != std::errc() || end != part.data() + part.size() ||
            value > 255)
            return false;
        if (parts == 0) first = value;
        ++parts;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
        // Refuses a trailing dot: "127.0.0.1." would otherwise leave the loop with four parts and
        // pass.
        if (host.empty()) return false;
    }
    return parts == 4 && first == 127;
}

// Brackets are handled first, because the colons inside "[::1]:8080" would mislead the port cut
// below. There the inner text is "::1" and the rest ":8080"; other spellings of that IPv6 address
// are refused.
bool IsLoopback(std::string_view authority) {
    if (authority.starts_with("[")) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view rest = authority.substr(close + 1);
        return authority.substr(1, close - 1) == "::1" && (rest.empty() || rest.starts_with(":"));
    }
    return IsLoopbackV4(authority.substr(0, authority.find(':')));
}

BackendConfig ReadAuthored() {
    const auto path = Engine::Paths::AssetsPath() / "configs" / "BackendConfig.json";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogWarning(
            fmt::format("[BackendConfig] No settings at '{}': playing offline.", path.string()));
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return Engine::Json::Deserialize<BackendConfig>(text.str(), true);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[BackendConfig] Damaged settings at '{}': {}. Playing offline.",
                                    path.string(), e.what()));
        return {};
    }
}

void Apply(BackendConfig config) {
    auto& s = Settings();
    if (s.override) config.Url = *s.override;
    // Cleared up front, so that a refused address can't leave the previous one in use.
    s.baseUrl.clear();
    if (config.Url.empty()) {
        Debug::Log("[BackendConfig] No backend address: playing offline, every backend call fails at once.");
    } else if (auto accepted = BackendConfig::Accept(config.Url)) {
        s.baseUrl = *accepted;
        Debug::Log(fmt::format("[BackendConfig] Backend address '{}'.", s.baseUrl));
    } else {
        // The refused address is kept out of the message, since it can contain a password.
        Debug::LogError(
            "[BackendConfig] Backend address refused: only https:// or http:// to a loopback address is "
            "accepted, without a user name or password. Playing offline.");
    }
    Engine::HttpClient::Main().SetTimeouts(config.Timeouts());
    s.config = std::move(config);
}

}  // namespace

const BackendConfig& BackendConfig::Current() {
    auto& s = Settings();
    if (!s.config) Apply(ReadAuthored());
    return *s.config;
}

const std::string& BackendConfig::BaseUrl() {
    // Called for its side effect: before the first read baseUrl is empty and would look offline.
    Current();
    return Settings().baseUrl;
}

Engine::HttpTimeouts BackendConfig::Timeouts() const {
    return Engine::HttpTimeouts{ConnectTimeoutSeconds, RequestTimeoutSeconds, DownloadLowSpeedBytesPerSecond,
                                DownloadLowSpeedSeconds};
}

UpdateCaps BackendConfig::GetUpdateCaps() const {
    // Clamped before the cast, since -1 as an unsigned size would become a huge cap.
    const auto cap = [](int value) { return static_cast<std::size_t>(std::max(value, 0)); };
    return {cap(MaxUpdateWorlds), cap(MaxUpdateLevels), cap(MaxUpdateQuestions)};
}

Engine::ZipLimits BackendConfig::ContentArchiveLimits() const {
    return {static_cast<std::uint64_t>(std::max(MaxContentArchiveBytes, 0L))};
}

Engine::ZipLimits BackendConfig::CrosspromoArchiveLimits() const {
    return {static_cast<std::uint64_t>(std::max(MaxCrosspromoArchiveBytes, 0L))};
}

void BackendConfig::SetOverride(std::string url) {
    Settings().override = std::move(url);
    // Makes the next use read and check again; references obtained from Current end here.
    Settings().config.reset();
}

void BackendConfig::Use(BackendConfig config) {
    Settings().override.reset();
    Apply(std::move(config));
}

void BackendConfig::Reset() {
    Settings() = State{};
}

std::optional<std::string> BackendConfig::Accept(std::string_view url) {
    bool secure = false;
    std::string_view rest;
    if (url.starts_with("https://")) {
        secure = true;
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return std::nullopt;
    }
    // The cast matters: where char is signed, bytes of non-ASCII text are negative and would count
    // as below the space.
    for (const char c : url) {
        // Paths are appended to the address: a query or fragment in it would swallow them.
        if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == '\\') return std::nullopt;
    }
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    if (!secure && !IsLoopback(authority)) return std::nullopt;
    std::string accepted(url);
    if (!accepted.ends_with('/')) accepted += '/';
    return accepted;
}

}  // namespace Vexo
