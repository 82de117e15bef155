#include "support/SmallTmpfs.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Vexo::Testing {

namespace {
constexpr const char* FillerName = "filler";
}

SmallTmpfs::SmallTmpfs(std::size_t kibibytes) : options_("size=" + std::to_string(kibibytes) + "k") {
    if (::mount("tmpfs", Path().c_str(), "tmpfs", 0, options_.c_str()) == 0) {
        mounted_ = true;
    } else {
        error_ = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
    }
}

SmallTmpfs::~SmallTmpfs() {
    // Detached at once even while a file is still open on it, so the folder can go.
    if (mounted_) ::umount2(Path().c_str(), MNT_DETACH);
}

bool SmallTmpfs::Fill() {
    const int fd = ::open((Path() / FillerName).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const std::vector<char> block(4096, 'x');
    bool full = false;
    while (true) {
        const ssize_t written = ::write(fd, block.data(), block.size());
        if (written < 0) {
            full = errno == ENOSPC;
            break;
        }
    }
    // Single bytes too, so not even a partial block is left.
    while (::write(fd, block.data(), 1) == 1) {
    }
    ::close(fd);
    return full;
}

void SmallTmpfs::Free() {
    std::error_code error;
    std::filesystem::remove(Path() / FillerName, error);
}

bool SmallTmpfs::SetReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("tmpfs", Path().c_str(), "tmpfs", flags, options_.c_str()) == 0;
}

}  // namespace Vexo::Testing
