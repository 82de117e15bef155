/*
 * Runs one content update as four steps in a row, then leaves a result code that tells how far it
 * got. The steps pass data through members: RunAsync sets the paths and the state provider, the
 * download sets updateTime_, and the parse step stamps the merged update with it. The apply step
 * does not use the parsed config directly but loads the merged state back from the provider.
 * ApplyStoredStateAsync reaches the same ApplyState without a download, so start-up and a fresh
 * update change the game in the same way.
 */
#include "game/Backend/UpdateContent.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/DownloadedArchive.h"
#include "game/Backend/Endpoints/Content/IUpdateConfigStateProvider.h"
#include "game/Backend/Endpoints/Content/UpdateConfig.h"
#include "game/Backend/Request.h"
#include "game/DateTimeUtil.h"
#include "game/Debug.h"
#include "game/Framework/LoadingSequence.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AppConfig.h"
#include "game/Models/UiSpritesSharedData.h"
#include "game/PathUtils.h"
#include "game/Questions/IQuestionsProvider.h"

namespace Vexo {

std::string_view ToString(UpdateContentResult result) {
    switch (result) {
        case UpdateContentResult::Success:
            return "Success";
        case UpdateContentResult::EmptyFile:
            return "EmptyFile";
        case UpdateContentResult::EmptyConfig:
            return "EmptyConfig";
        case UpdateContentResult::DownloadFailure:
            return "DownloadFailure";
        case UpdateContentResult::UnpackFailure:
            return "UnpackFailure";
        case UpdateContentResult::ParseFailure:
            return "ParseFailure";
        case UpdateContentResult::ApplyFailure:
            return "ApplyFailure";
    }
    // Reached only by a number outside the enumerators, such as a cast 5. The switch has no
    // default label, so a compiler can warn when a new enumerator lacks a case.
    return "Unknown";
}

namespace {

constexpr const char* ClassName = "UpdateContent";

// Serialises each element and joins the texts with bare commas, for the debug log lines of
// ApplyState. An empty vector gives an empty text.
template <class T>
std::string JoinFieldStyle(const std::vector<T>& values) {
    std::string joined;
    for (const auto& value : values) {
        if (!joined.empty()) joined += ",";
        // Chosen at compile time: elements that can be dereferenced, such as smart pointers, are
        // logged as the object they point to, so they must not be null.
        if constexpr (requires { *value; }) {
            joined += Engine::Json::Serialize(*value, true);
        } else {
            joined += Engine::Json::Serialize(value, true);
        }
    }
    return joined;
}

}  // namespace

// Zero padding keeps every part at a fixed width: 7 March 2021 at 5:04:09 gives
// "2021-03-07%2005:04:09". Only braces are special to fmt, so the percent sign passes through as
// written.
std::string UpdateContent::LastUpdateQuery(Engine::DateTime lastUpdate) {
    // The text holds digits, '-', ':' and the one space, which is all a query must escape.
    return fmt::format("{:04}-{:02}-{:02}%20{:02}:{:02}:{:02}", lastUpdate.Year(), lastUpdate.Month(),
                       lastUpdate.Day(), lastUpdate.Hour(), lastUpdate.Minute(), lastUpdate.Second());
}

Task<void> UpdateContent::RunAsync(CancellationToken token) {
    SetResult(UpdateContentResult::DownloadFailure);
    downloadPath_ = Engine::Paths::TemporaryCachePath() / "content.zip";
    archiveFolderPath_ = PathUtils::ContentPath() / "worlds";
    // Built from the unpack folder because the config arrives inside the archive: the unpack step
    // puts it there and the parse step reads it.
    configFilePath_ = archiveFolderPath_ / "update-config.json";
    updateStateProvider_ = Services::GetService<IUpdateConfigStateProvider>();

    AnalyzeLoading::BackendUpdateContentStarted();
    const double started = Engine::Time::Clock().RealtimeSinceStartup();
    LoadingSequence sequence;
    // The order is fixed by the data: each step needs what the one before it left on disk, in the
    // members or in the stored state. The lambdas capture this, which holds because RunAsync waits
    // for the sequence before it returns. Only the download is handed the token; the other three
    // steps ignore theirs.
    sequence.Add([this](Progress progress, CancellationToken stepToken) {
        return DownloadAsync(std::move(progress), std::move(stepToken));
    });
    sequence.Add([this](Progress progress, CancellationToken) { return UnpackAsync(std::move(progress)); });
    sequence.Add([this](Progress progress, CancellationToken) { return ParseAsync(std::move(progress)); });
    sequence.Add([this](Progress progress, CancellationToken) { return ApplyAsync(std::move(progress)); });
    const Progress input = Input();
    auto run = sequence.ExcecuteAsync(Progress(input), token, true);
    // Waiting on Done() and then asking IsFaulted() lets a throwing sequence be logged here, so
    // the lines below still run and the result keeps the last code that was set.
    co_await run.Done();
    if (run.IsFaulted()) Debug::LogException(run.Exception());

    // Sent at the end of the run whatever its result, so it marks the end and not a success.
    AnalyzeLoading::BackendUpdateContentApplyed();
    if (IsDebugging) {
        Debug::Log(fmt::format("[{0}] load time: {1}s", ClassName,
                               Engine::Time::Clock().RealtimeSinceStartup() - started));
    }
}

// Tries the load twice, with the stored state set aside in between. The provider is taken by value
// so that the coroutine keeps it alive across its suspensions.
Task<std::shared_ptr<UpdateConfigState>> UpdateContent::LoadOrSetAsideAsync(
    std::shared_ptr<IUpdateConfigStateProvider> provider) {
    auto load = provider->LoadStateAsync();
    co_await load.Done();
    if (!load.IsFaulted()) co_return load.Result();
    Debug::LogException(load.Exception());
    // Must come before the second load, which would otherwise meet the same damaged state again.
    provider->SetAsideStoredState();
    auto fresh = provider->LoadStateAsync();
    // A second failure is not handled here: it is thrown to the caller, and both callers catch it.
    co_return co_await fresh;
}

Task<bool> UpdateContent::DownloadAsync(Progress progress, CancellationToken token) {
    try {
        // Stamped before the request goes out: without a server clock, the update covers what
        // was published up to the moment it was asked for, not up to the moment it was merged.
        updateTime_ = DateTimeUtil::Provider().UtcNow();
        // The stored state is needed first, because its last-update time goes into the query.
        auto load = LoadOrSetAsideAsync(updateStateProvider_);
        const std::shared_ptr<UpdateConfigState> state = co_await load;
        const Engine::DateTime lastUpdate = state->LastContentUpdate().Value();
        // The endpoint has no leading slash, so the base URL has to end with one.
        const std::string url =
            BackendConfig::BaseUrl() + endpoint + "?last_update=" + LastUpdateQuery(lastUpdate);

        auto download = DownloadedArchive::DownloadAsync(url, downloadPath_,
                                                         BackendConfig::Current().ContentArchiveLimits(),
                                                         token, progress, IsDebugging);
        const RequestResult<> result = co_await download;
        // A server date replaces the local stamp, so the time stored with the update does not
        // depend on the device clock. Without one, the stamp taken above stays.
        if (result.ServerDate) updateTime_ = *result.ServerDate;
        AnalyzeLoading::BackendUpdateContentDownloaded();
        if (!result.IsSuccess()) SetResult(UpdateContentResult::DownloadFailure);
        co_return result.IsSuccess();
    } catch (const std::exception& e) {
        // A cancelled download ends here too: the check then sees a failed download.
        Debug::LogException(e);
    }
    // Reached only through the catch, since the try block returns on its normal path.
    SetResult(UpdateContentResult::DownloadFailure);
    co_return false;
}

Task<bool> UpdateContent::UnpackAsync(Progress progress) {
    // With an error code, file_size does not throw. A missing file sets the error, skips the empty
    // check and is left for the unpacking to deal with.
    std::error_code error;
    const auto size = std::filesystem::file_size(downloadPath_, error);
    // Checked before unpacking so that an update with nothing new gets its own code and not
    // UnpackFailure. Returning false leaves the stored state as it was.
    if (!error && size == 0) {
        SetResult(UpdateContentResult::EmptyFile);
        co_return false;
    }
    auto unpack = DownloadedArchive::UnpackAsync(downloadPath_, archiveFolderPath_, configFilePath_,
                                                 BackendConfig::Current().ContentArchiveLimits(), progress);
    co_await unpack.Done();
    if (!unpack.IsFaulted()) co_return true;
    Debug::LogException(unpack.Exception());
    SetResult(UpdateContentResult::UnpackFailure);
    co_return false;
}

Task<bool> UpdateContent::ParseAsync(Progress progress) {
    // Collects a failure from reading, deserialising or merging, so that all three end in the same
    // ParseFailure branch below.
    std::exception_ptr failure;
    try {
        const std::string text = DownloadedArchive::ReadText(configFilePath_);
        if (IsDebugging) Debug::Log(fmt::format("[{}] ParseAsync config={}", ClassName, text));
        auto config =
            std::make_shared<const UpdateConfig>(Engine::Json::Deserialize<UpdateConfig>(text, false));
        // Leaves before the state is modified, so an empty config does not change the stored
        // last-update time.
        if (config->IsEmpty()) {
            SetResult(UpdateContentResult::EmptyConfig);
            co_return false;
        }
        const Engine::DateTime stamp = updateTime_;
        const UpdateCaps caps = BackendConfig::Current().GetUpdateCaps();
        // The callback owns all it needs: a shared pointer to the config and copies of the stamp
        // and caps. It touches neither this nor the coroutine's locals, whenever the provider runs
        // it.
        auto modify = updateStateProvider_->ModifyStateAsync([config, stamp, caps](UpdateConfigState& state) {
            state.AppendUpdateConfig(*config, stamp, caps);
        });
        co_await modify.Done();
        // Thrown again to reach the catch below, which gives a failed merge the same code as
        // unreadable JSON.
        if (modify.IsFaulted()) std::rethrow_exception(modify.Exception());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Debug::LogException(failure);
        SetResult(UpdateContentResult::ParseFailure);
        co_return false;
    }
    progress.Report(1.0f);
    co_return true;
}

Task<bool> UpdateContent::ApplyAsync(Progress progress) {
    std::exception_ptr failure;
    try {
        // Loads the whole accumulated state, so content from earlier updates is applied along with
        // the new. A failure here ends as ApplyFailure and does not set the stored state aside.
        auto load = updateStateProvider_->LoadStateAsync();
        const std::shared_ptr<UpdateConfigState> state = co_await load;
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] ApplyAsync state={}", ClassName,
                                   Engine::Json::Serialize(*state, true, true)));
        }
        ApplyState(*state);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Debug::LogException(failure);
        SetResult(UpdateContentResult::ApplyFailure);
        co_return false;
    }
    // The one place that sets Success, after ApplyState has returned without throwing.
    SetResult(UpdateContentResult::Success);
    progress.Report(1.0f);
    co_return true;
}

// Worlds, art and questions are handled in that order, and an empty list leaves the game's present
// data alone. A throw in the art part therefore comes after the worlds were replaced and before
// the questions are updated.
void UpdateContent::ApplyState(const UpdateConfigState& state) {
    if (!state.GetWordDatas().empty()) {
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] ApplyAsync new worlds=[{}]", ClassName,
                                   JoinFieldStyle(state.GetWordDatas())));
        }
        const std::shared_ptr<AppConfig> config = Services::GetService<IAppConfigProvider>()->GetAppConfig();
        config->RemoteWorlds = state.GetWordDatas();
        // Anything cached may stem from the former world list, so the cache is dropped as soon as
        // the list changes.
        config->ClearCache();
    }
    if (!state.GetUiDatas().empty()) {
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] ApplyAsync new uiData=[{}]", ClassName,
                                   JoinFieldStyle(state.GetUiDatas())));
        }
        // Built apart from the shared record and moved in whole below, so a duplicate throws while
        // the record still has its old values.
        std::map<std::string, UiData, std::less<>> values;
        for (const UiData& art : state.GetUiDatas()) {
            // emplace does not overwrite an existing key but returns false: art for worlds "a",
            // "b", "a" throws at the third entry.
            if (!values.emplace(art.worldId, art).second) {
                throw std::invalid_argument("the art of the world \"" + art.worldId + "\" is given twice");
            }
        }
        // Replaces the whole map; a world missing from the state no longer has an entry.
        SharedData::Get<UiSpritesSharedData>()->Values = std::move(values);
    }
    if (!state.GetQuestionDatas().empty()) {
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] ApplyAsync new question=[{}]", ClassName,
                                   JoinFieldStyle(state.GetQuestionDatas())));
        }
        Services::GetService<IQuestionsProvider>()->Update(state.GetQuestionDatas());
    }
}

// Sets no result code, being static: a failure shows only in the log, and no exception from
// loading or applying reaches the caller.
Task<void> UpdateContent::ApplyStoredStateAsync() {
    std::exception_ptr failure;
    try {
        auto load = LoadOrSetAsideAsync(Services::GetService<IUpdateConfigStateProvider>());
        const std::shared_ptr<UpdateConfigState> state = co_await load;
        ApplyState(*state);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Debug::LogException(failure);
        Debug::LogWarning(
            "[UpdateContent] The downloaded content could not be applied; the game starts with "
            "what it had");
    }
}

}  // namespace Vexo
