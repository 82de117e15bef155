#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"
#include "engine/data/ZipExtractor.h"
#include "game/Backend/RequestResult.h"

namespace Vexo {

// The download and unpack steps both downloads share: the archive is fetched within its caps,
// then checked and its top-level files moved into their content folder on a worker thread,
// through a private folder in the cache folder.
class DownloadedArchive {
public:
    // GETs `url` into `download` (its folder made first), the transfer's progress going to
    // `progress`; with `verbose`, logs the answer's size. A download larger than an archive
    // within `limits` can be (their bytes, and 1 KB of headers an entry) fails. Throws only on
    // a cancelled token or a failed file operation.
    static Task<RequestResult<>> DownloadAsync(std::string url, std::filesystem::path download,
                                               Engine::ZipLimits limits, CancellationToken token,
                                               Progress progress, bool verbose);

    // Deletes `staleConfig` (the archive's config file left by the previous unpack, so that a
    // package without one is never read with the old one), reports 0.33, unpacks `download`
    // into `destination` on a worker, reports 0.66 back on
    // the main loop, lets one frame pass, deletes `download` and reports 1. Throws on a
    // refused or unreadable archive (Engine::ZipError) or a failed file operation, on the main
    // loop; the download then stays where it is.
    static Task<void> UnpackAsync(std::filesystem::path download, std::filesystem::path destination,
                                  std::filesystem::path staleConfig, Engine::ZipLimits limits,
                                  Progress progress);

    // The whole text of an unpacked file; throws when it cannot be read.
    static std::string ReadText(const std::filesystem::path& path);
};

}  // namespace Vexo
