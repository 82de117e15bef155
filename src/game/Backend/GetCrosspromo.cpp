/*
 * Runs download, unpack, parse and notify as one LoadingSequence, with the three paths set in
 * RunAsync() as the state its steps share. Each step works on what the one before left on disk or
 * in the shared data, so their order matters. The download, unpack and parse steps log their own
 * exceptions and report failure as false. The final result is true only when the sequence neither
 * faulted nor was cancelled and itself gave true.
 */
#include "game/Backend/GetCrosspromo.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/data/ZipExtractor.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/DownloadedArchive.h"
#include "game/Backend/PlatformUtil.h"
#include "game/Backend/Request.h"
#include "game/Debug.h"
#include "game/Framework/LoadingSequence.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/CrosspromoData.h"
#include "game/PathUtils.h"

namespace Vexo {

namespace {

constexpr const char* ClassName = "GetCrosspromo";

// Accepts a name only when the extractor has no objection to it and it has no folder part:
// "icons/a.png" is refused because of the slash.
bool IsPlainFileName(const std::string& name) {
    return Engine::ZipExtractor::NameRefusal(name).empty() && name.find('/') == std::string::npos;
}

}  // namespace

const std::string& GetCrosspromo::endpoint() {
    static const std::string path =
        "api/inapp/crosspromo?platform=" + std::string(PlatformUtil::GetPlatform());
    return path;
}

// Checks icon, image and link in that order and returns the first objection, so an offer with
// several faults reports just one.
std::string GetCrosspromo::OfferRefusal(const Vexo::Crosspromo& offer) {
    if (!IsPlainFileName(offer.icon)) return "the icon \"" + offer.icon + "\" is not a file of the package";
    if (!IsPlainFileName(offer.image))
        return "the image \"" + offer.image + "\" is not a file of the package";
    // The link is opened by the platform: only the web over TLS and the stores' own links.
    for (const char* scheme : {"https://", "market://", "itms-apps://"}) {
        if (offer.url.starts_with(scheme) && offer.url.size() > std::string_view(scheme).size()) return {};
    }
    return "the link \"" + offer.url + "\" is neither https nor a store's";
}

Task<void> GetCrosspromo::RunAsync(CancellationToken token) {
    // A failed result stands from the start, until the outcome of the sequence replaces it.
    SetResult(false);
    // The paths must be set before the sequence runs, since its steps read them from the members.
    downloadPath_ = Engine::Paths::TemporaryCachePath() / "crosspromo.zip";
    archiveFolderPath_ = PathUtils::ContentPath() / "crosspromo";
    configFilePath_ = archiveFolderPath_ / "config.json";

    AnalyzeLoading::BackendGetCrosspromoStarted();
    const double started = Engine::Time::Clock().RealtimeSinceStartup();
    LoadingSequence sequence;
    // The steps capture this, so the controller has to outlive the sequence; RunAsync() awaits its
    // end before returning.
    sequence.Add([this](Progress progress, CancellationToken stepToken) {
        return DownloadAsync(std::move(progress), std::move(stepToken));
    });
    sequence.Add([this](Progress progress, CancellationToken) { return UnpackAsync(std::move(progress)); });
    sequence.Add([this](Progress, CancellationToken) { return ParseAsync(); });
    // Comes last so that listeners of OnSuccess find the new offer already stored by ParseAsync().
    sequence.Add(LoadingSequence::PlainStep([]() -> Task<void> {
        if (!OnSuccess.Empty()) OnSuccess.Raise();
        return Task<void>::CompletedTask();
    }));
    const Progress input = Input();
    auto run = sequence.ExcecuteAsync(Progress(input), token, true);
    // Waits on Done() and then looks at the state, so a fault can be logged here and the lines
    // that follow still run.
    co_await run.Done();
    if (run.IsFaulted()) Debug::LogException(run.Exception());
    // Result() is read last, behind the two checks, so it is not asked of a faulted or cancelled
    // run.
    SetResult(!run.IsFaulted() && !run.IsCanceled() && run.Result());

    AnalyzeLoading::BackendGetCrosspromoEnd();
    if (IsDebugging) {
        Debug::Log(fmt::format("[{0}] load time: {1}s", ClassName,
                               Engine::Time::Clock().RealtimeSinceStartup() - started));
    }
}

Task<bool> GetCrosspromo::DownloadAsync(Progress progress, CancellationToken token) {
    try {
        const std::string url = BackendConfig::BaseUrl() + endpoint();
        // The same archive limits are passed here and to the unpacking.
        auto download = DownloadedArchive::DownloadAsync(url, downloadPath_,
                                                         BackendConfig::Current().CrosspromoArchiveLimits(),
                                                         token, progress, IsDebugging);
        const RequestResult<> result = co_await download;
        co_return result.IsSuccess();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    co_return false;
}

// Takes no cancellation token: once started, the unpacking is not told of a cancel by this class.
Task<bool> GetCrosspromo::UnpackAsync(Progress progress) {
    auto unpack =
        DownloadedArchive::UnpackAsync(downloadPath_, archiveFolderPath_, configFilePath_,
                                       BackendConfig::Current().CrosspromoArchiveLimits(), progress);
    co_await unpack.Done();
    if (!unpack.IsFaulted()) co_return true;
    Debug::LogException(unpack.Exception());
    co_return false;
}

Task<bool> GetCrosspromo::ParseAsync() {
    try {
        const std::string text = DownloadedArchive::ReadText(configFilePath_);
        const auto config = Engine::Json::Deserialize<CrosspromoRemoteConfig>(text, false);
        // A null offer skips the check and is stored below as "no offer", replacing an earlier
        // one.
        if (config.crosspromo) {
            if (const std::string refusal = OfferRefusal(*config.crosspromo); !refusal.empty()) {
                // Caught by the handler below, so a refusal is logged and gives false like
                // unreadable JSON, before the stored offer is touched.
                throw std::invalid_argument("[GetCrosspromo] The offer is refused: " + refusal);
            }
        }
        SharedData::Get<CrosspromoData>()->Crosspromo = config.crosspromo;
        if (IsDebugging) {
            const std::string stored =
                config.crosspromo ? Engine::Json::Serialize(*config.crosspromo, false, true) : "null";
            Debug::Log(fmt::format("[{}] Parsed config: json={} config={}", ClassName, text, stored));
        }
        co_return true;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    co_return false;
}

}  // namespace Vexo
