#pragma once

#include <filesystem>
#include <string_view>

namespace Vexo::Engine {

// Replaces a whole file so that a crash or a kill at any moment leaves either the old or the
// new content readable, never a torn mix: the text goes to "<name>.tmp" beside the file, is
// synced to disk, then renamed over the file. Missing parent folders are created. Throws
// std::system_error naming the path on failure; the old file is then untouched. The new file
// gets `mode` from its creation on (the temporary file never has wider rights).
class AtomicFile {
public:
    static constexpr unsigned Readable = 0644;
    static constexpr unsigned OwnerOnly = 0600;

    static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                             unsigned mode = Readable);
};

}  // namespace Vexo::Engine
