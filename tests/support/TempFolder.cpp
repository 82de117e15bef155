/*
 * Makes a uniquely named folder and deletes it when the object goes. On request the platform's
 * data and cache paths point into it meanwhile and are set back to empty paths before the
 * deletion. Write and Read use binary mode, so content keeps its exact bytes.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/platform/Paths.h"

namespace Vexo::Testing {

TempFolder::TempFolder(bool asPersistentData) : asPersistentData_(asPersistentData) {
    static std::atomic<int> counter{0};
    std::random_device device;
    // The process id keeps test processes running side by side apart, the counter keeps objects
    // within one process apart, and the random number makes a clash with a leftover folder
    // unlikely.
    path_ = std::filesystem::temp_directory_path() /
            ("vexo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(device() % 100000));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (asPersistentData_) {
        Engine::Paths::SetPersistentDataPath(path_ / "data");
        Engine::Paths::SetTemporaryCachePath(path_ / "cache");
    }
}

TempFolder::~TempFolder() {
    if (asPersistentData_) {
        Engine::Paths::SetPersistentDataPath({});
        Engine::Paths::SetTemporaryCachePath({});
    }
    // With an error code a failed removal is ignored instead of throwing a filesystem error out of
    // the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::filesystem::path TempFolder::Write(std::string_view relative, std::string_view content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return file;
}

std::string TempFolder::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Vexo::Testing
