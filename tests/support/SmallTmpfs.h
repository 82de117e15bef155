#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace Vexo::Testing {

// A real, small tmpfs mounted on a fresh folder, for the failures a normal folder cannot give
// a root process: a disk that fills up, a file system that turns read-only. Mounting needs the
// right to mount; where it is missing, Mounted() is false and the test skips. The mount is
// always undone when the object goes, also after a failed assertion.
class SmallTmpfs {
public:
    explicit SmallTmpfs(std::size_t kibibytes = 256);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    // Why mounting failed, for the skip message.
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }

    // Fills every free byte with one file; false when the disk did not fill.
    bool Fill();
    // Gives the space back by removing that file.
    void Free();
    // Remounts read-only (or writable again); false when the kernel refused.
    bool SetReadOnly(bool readOnly);

private:
    TempFolder folder_;
    std::string options_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace Vexo::Testing
