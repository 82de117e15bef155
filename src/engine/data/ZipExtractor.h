#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vexo::Engine {

// An archive that is refused, or that could not be read or moved into place.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one downloaded archive may hold at most.
struct ZipLimits {
    // The sum of the entries' declared (uncompressed) sizes.
    std::uint64_t MaxTotalBytes = 0;
    std::size_t MaxEntries = 1000;
};

// Unpacks a downloaded archive whose top-level files are all that is used.
//
// The archive comes from the network, so every entry is checked before a byte is written,
// and the whole archive is refused on any of: an absolute name, a drive letter, a backslash,
// a ".." part, a control character, an entry named twice, a symbolic link or any other
// non-regular file, an encrypted entry, more entries than allowed, or declared sizes above
// the cap. An entry whose stream runs past its declared size, or whose data does not match
// its checksum, is refused while it is read.
//
// The top-level regular files are written into a fresh private (0700) folder made inside
// the work folder, then renamed into the destination folder, replacing files of the same
// name and keeping the others. Entries in subfolders are checked but not written. Nothing
// reaches the destination unless the whole archive has been read; the private folder is
// removed however the call ends, and one left by a killed earlier call when the next starts.
// Calls for one destination must not overlap.
class ZipExtractor {
public:
    explicit ZipExtractor(ZipLimits limits) : limits_(limits) {}

    // Answers the names of the files moved into `destination`, in archive order. Throws
    // ZipError on a refused or unreadable archive, or when `destination` is a symbolic link.
    std::vector<std::string> ExtractTopLevelFiles(const std::filesystem::path& archive,
                                                  const std::filesystem::path& workFolder,
                                                  const std::filesystem::path& destination) const;

    // The reason an entry name is refused, or empty when it is acceptable.
    static std::string NameRefusal(const std::string& name);

private:
    ZipLimits limits_;
};

}  // namespace Vexo::Engine
