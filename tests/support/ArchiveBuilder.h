#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vexo::Testing {

// Writes ZIP archives as a backend might send them, good or hostile, for the download tests.
class ArchiveBuilder {
public:
    // A regular file.
    ArchiveBuilder& File(std::string name, std::string bytes);
    // A folder entry ("name/").
    ArchiveBuilder& Folder(std::string name);
    // A symbolic link to `target`, as a unix archiver stores one.
    ArchiveBuilder& Symlink(std::string name, std::string target);
    // A file encrypted with a password.
    ArchiveBuilder& Encrypted(std::string name, std::string bytes);
    // A stored file whose header declares fewer bytes than its stream holds.
    ArchiveBuilder& Understated(std::string name, std::string bytes, std::uint32_t declaredSize);

    // A second entry of a name already in the archive (which libzip itself never writes).
    ArchiveBuilder& Again(std::string name, std::string bytes);

    // Writes the archive to `path` (parent folders made as needed) and answers it.
    std::filesystem::path Write(const std::filesystem::path& path) const;

    // Bytes that are not an archive at all.
    static std::string DamagedBytes();

private:
    enum class Kind { File, Folder, Symlink, Encrypted, Understated, Again };
    struct Item {
        Kind kind;
        std::string name;
        std::string bytes;
        std::uint32_t declaredSize = 0;
    };
    std::vector<Item> items_;
};

}  // namespace Vexo::Testing
