/*
 * Writes a text to a temporary file beside the target, syncs it and renames it over the target.
 * The order matters: renaming before the sync could leave a torn file under the final name after a
 * power loss. A failure between creation and rename removes the temporary file and throws.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

namespace Vexo::Engine {

namespace {

// Reads errno, so callers restore it after unlink, which may overwrite it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

using Descriptor = FileDescriptor;

}  // namespace

void AtomicFile::WriteAllText(const std::filesystem::path& path, std::string_view text, unsigned mode) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code created;
    // The error is not looked at: if the folder could not be made, the open below fails and that
    // throws.
    std::filesystem::create_directories(folder, created);

    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
        if (file.Get() < 0) Fail("cannot create", temporary);
        // A temporary file left by a crash keeps the rights it was made with: narrow them again.
        if (mode == OwnerOnly && ::fchmod(file.Get(), static_cast<mode_t>(mode)) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            errno = error;
            Fail("cannot set the rights of", temporary);
        }
        std::size_t written = 0;
        while (written < text.size()) {
            // write may take fewer bytes than asked; the loop goes on from where it stopped.
            const ssize_t n = ::write(file.Get(), text.data() + written, text.size() - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                ::unlink(temporary.c_str());
                errno = error;
                Fail("cannot write", temporary);
            }
            written += static_cast<std::size_t>(n);
        }
        // A close can report a late write error, so it is checked before the rename too.
        if (::fsync(file.Get()) != 0 || ::close(file.Release()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            errno = error;
            Fail("cannot sync", temporary);
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot replace", path);
    }
    // The rename itself survives a power loss only once the folder is synced.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new content is already in place, so a failure here is not reported.
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace Vexo::Engine
