/*
 * Fetches a zip archive to disk and unpacks it away from the main thread. DownloadAsync comes
 * first, and its result needs checking before UnpackAsync, as a failed transfer is reported there
 * rather than thrown; ReadText then loads an unpacked file.
 */
#include "game/Backend/DownloadedArchive.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/platform/Paths.h"
#include "game/Backend/Request.h"
#include "game/Debug.h"

namespace Vexo {

Task<RequestResult<>> DownloadedArchive::DownloadAsync(std::string url, std::filesystem::path download,
                                                       Engine::ZipLimits limits, CancellationToken token,
                                                       Progress progress, bool verbose) {
    std::filesystem::create_directories(download.parent_path());
    // With limits of 8,000,000 bytes and 100 entries, say, the cap is 8,102,400.
    const std::uint64_t cap = limits.MaxTotalBytes + 1024u * limits.MaxEntries;
    auto send = Request::SendGetDownloadAsync(url, download, token, progress, cap);
    RequestResult<> result = co_await send;
    if (verbose) {
        // With an error code a missing file doesn't throw; its size is logged as 0.
        std::error_code error;
        const auto size = std::filesystem::file_size(download, error);
        Debug::Log(fmt::format("<< [GET DOWNLOAD] url='{0}' size={1} success={2}", url, error ? 0 : size,
                               result.IsSuccess() ? "True" : "False"));
    }
    co_return result;
}

std::string DownloadedArchive::ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Task<void> DownloadedArchive::UnpackAsync(std::filesystem::path download, std::filesystem::path destination,
                                          std::filesystem::path staleConfig, Engine::ZipLimits limits,
                                          Progress progress) {
    // A config that doesn't exist is no error here: remove then just answers false.
    std::filesystem::remove(staleConfig);
    progress.Report(0.33f);
    const std::filesystem::path cache = Engine::Paths::TemporaryCachePath();

    co_await Async::SwitchToThreadPool();
    // An exception is carried over by hand, because co_await isn't allowed inside a catch block
    // and the rethrow has to wait for the return to the main loop.
    std::exception_ptr failure;
    try {
        Engine::ZipExtractor(limits).ExtractTopLevelFiles(download, cache, destination);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Async::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);

    progress.Report(0.66f);
    auto frame = Async::NextFrame();
    co_await frame;
    std::filesystem::remove(download);
    progress.Report(1.0f);
}

}  // namespace Vexo
