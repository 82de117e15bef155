#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vexo::Testing {

// A fresh, empty folder under the system's temporary folder, removed with everything in it
// when the object goes. Optionally points the platform's persistent-data (and cache) folders
// at it for the object's lifetime.
class TempFolder {
public:
    explicit TempFolder(bool asPersistentData = false);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Writes `content` as a file (folders made as needed) and answers its path.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const;
    static std::string Read(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
    bool asPersistentData_;
};

}  // namespace Vexo::Testing
