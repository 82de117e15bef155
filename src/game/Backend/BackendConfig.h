#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/data/Fields.h"
#include "engine/data/ZipExtractor.h"
#include "engine/net/HttpClient.h"
#include "game/Models/UpdateConfigState.h"

namespace Vexo {

// The backend's settings, authored in assets/configs/BackendConfig.json (also loaded by class
// name from the asset catalogue): the base address every endpoint path is appended to, the
// HTTP time-outs, and the caps on what one content update may bring and on what the unpacked
// download archives may hold (an update or archive beyond any of them is refused whole). The shipped address
// is empty: the game then plays offline, and every backend call fails at once with status 0 without touching
// the network. `--backend URL` on the command line replaces the authored address.
//
// Only an https:// address is accepted, or http:// to a loopback address (127.0.0.0/8, [::1])
// for a local contract server. Any other address, or one carrying a user name or password, is
// refused when the settings are first read: the refusal is logged and the game plays offline.
class BackendConfig {
public:
    std::string Url;
    double ConnectTimeoutSeconds = 10.0;
    double RequestTimeoutSeconds = 20.0;
    long DownloadLowSpeedBytesPerSecond = 1024;
    long DownloadLowSpeedSeconds = 20;
    int MaxUpdateWorlds = static_cast<int>(UpdateCaps{}.Worlds);
    int MaxUpdateLevels = static_cast<int>(UpdateCaps{}.Levels);
    int MaxUpdateQuestions = static_cast<int>(UpdateCaps{}.Questions);
    // What the unpacked archives of the two downloads may hold at most, in bytes.
    long MaxContentArchiveBytes = 64L * 1024 * 1024;
    long MaxCrosspromoArchiveBytes = 8L * 1024 * 1024;

    // The settings in use, read on first use and kept for the run.
    static const BackendConfig& Current();
    // The accepted base address, ending in "/"; empty when the game plays offline.
    static const std::string& BaseUrl();
    static bool IsOnline() { return !BaseUrl().empty(); }
    Engine::HttpTimeouts Timeouts() const;
    // The caps as the content-update merge takes them; a negative cap allows nothing.
    UpdateCaps GetUpdateCaps() const;
    // The limits of the content and cross-promotion archives; a negative cap allows nothing.
    Engine::ZipLimits ContentArchiveLimits() const;
    Engine::ZipLimits CrosspromoArchiveLimits() const;

    // The command line's address, taken instead of the authored one. Call before first use.
    static void SetOverride(std::string url);
    // Tests: use these settings from now on (checked like authored ones).
    static void Use(BackendConfig config);
    // Tests: forget the settings, so the next use reads them again.
    static void Reset();

    // The accepted form of `url` ("/" appended when missing), or none when it is refused.
    static std::optional<std::string> Accept(std::string_view url);

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("BaseUrl", &BackendConfig::Url),
            Engine::Field("ConnectTimeoutSeconds", &BackendConfig::ConnectTimeoutSeconds),
            Engine::Field("RequestTimeoutSeconds", &BackendConfig::RequestTimeoutSeconds),
            Engine::Field("DownloadLowSpeedBytesPerSecond", &BackendConfig::DownloadLowSpeedBytesPerSecond),
            Engine::Field("DownloadLowSpeedSeconds", &BackendConfig::DownloadLowSpeedSeconds),
            Engine::Field("MaxUpdateWorlds", &BackendConfig::MaxUpdateWorlds),
            Engine::Field("MaxUpdateLevels", &BackendConfig::MaxUpdateLevels),
            Engine::Field("MaxUpdateQuestions", &BackendConfig::MaxUpdateQuestions),
            Engine::Field("MaxContentArchiveBytes", &BackendConfig::MaxContentArchiveBytes),
            Engine::Field("MaxCrosspromoArchiveBytes", &BackendConfig::MaxCrosspromoArchiveBytes));
    }
};

}  // namespace Vexo
