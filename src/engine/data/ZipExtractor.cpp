/*
 * Unpacks the top-level files of a zip archive in three stages: check every entry, write the
 * wanted ones to a private folder, then rename them into place. ExtractTopLevelFiles drives the
 * stages through CheckEntries, WriteEntry and MoveInto, passing along the list of entries that the
 * first one builds. A failure in the first two stages throws before the destination is created or
 * changed. Handles and the private folder belong to objects whose destructors release them, so a
 * throw needs no cleanup code.
 */
#include "engine/data/ZipExtractor.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <system_error>

namespace Vexo::Engine {

namespace {

struct ArchiveCloser {
    // The archive is only read, so it is closed without writing anything back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    // Serves the error paths, where the result of closing no longer matters; WriteEntry closes a
    // finished file itself to see that result.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// The private folder the entries are written into, removed with whatever it still holds.
class PrivateFolder {
public:
    PrivateFolder(const std::filesystem::path& parent, const std::string& prefix) {
        std::filesystem::create_directories(parent);
        // Must run before mkdtemp, since the new folder's name matches the pattern being swept.
        RemoveLeftovers(parent, prefix);
        // mkdtemp overwrites the six X's in place, hence the modifiable string, and creates the
        // folder open to its owner only.
        std::string pattern = (parent / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw ZipError("cannot make a work folder in " + parent.string() + ": " +
                           std::generic_category().message(errno));
        }
        path_ = pattern;
    }
    ~PrivateFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program if another exception were already on its way.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    // Folders an earlier extraction left when the app was killed in the middle of it.
    static void RemoveLeftovers(const std::filesystem::path& parent, const std::string& prefix) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
            const std::string name = entry.path().filename().string();
            // Seven is the dash plus mkdtemp's six characters: for prefix "levels",
            // "levels-a1B2c3" matches (13 = 6 + 7) and "levels-old" does not. The folder of a call
            // still running with the same prefix would match too.
            if (name.size() == prefix.size() + 7 && name.starts_with(prefix + "-")) {
                std::error_code ignored;
                std::filesystem::remove_all(entry.path(), ignored);
            }
        }
    }

    std::filesystem::path path_;
};

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
};

// Folder entries end in a slash, so they do not count as top-level files either.
bool IsTopLevelFile(const std::string& name) {
    return name.find('/') == std::string::npos;
}

// The entries to write, once every entry of the archive has passed its checks.
std::vector<Entry> CheckEntries(zip_t* archive, const ZipLimits& limits, const std::string& what) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) throw ZipError(what + ": cannot count the entries");
    if (static_cast<zip_uint64_t>(count) > limits.MaxEntries) {
        throw ZipError(what + ": " + std::to_string(count) + " entries, more than " +
                       std::to_string(limits.MaxEntries));
    }
    std::vector<Entry> files;
    std::set<std::string> names;
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The raw flag returns the name bytes as stored, without converting their encoding. A
        // field of `stat` has meaning only when its bit in `valid` is set, so the name and size
        // bits are tested before use.
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0) {
            throw ZipError(what + ": entry " + std::to_string(index) + " cannot be read");
        }
        const std::string name = stat.name;
        if (const std::string refusal = ZipExtractor::NameRefusal(name); !refusal.empty()) {
            throw ZipError(what + ": entry " + std::to_string(index) + " " + refusal);
        }
        // Names are compared byte for byte over all entries, those in subfolders included.
        if (!names.insert(name).second) throw ZipError(what + ": \"" + name + "\" is named twice");
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
            throw ZipError(what + ": \"" + name + "\" is encrypted");
        }
        // back() needs a non-empty name, which NameRefusal has already ensured.
        const bool isFolder = name.back() == '/';
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
            throw ZipError(what + ": \"" + name + "\" has unreadable attributes");
        }
        if (system == ZIP_OPSYS_UNIX) {
            // Unix archivers keep the file mode in the upper 16 bits. 0x81A40000 shifts to 0x81A4,
            // octal 100644, whose type bits say regular file; 0xA1FF0000 gives a symbolic link and
            // is refused. Type 0 means that no type was recorded. The type must also agree with
            // the trailing slash.
            const zip_uint32_t type = (attributes >> 16) & S_IFMT;
            const bool regular = type == 0 || type == (isFolder ? S_IFDIR : S_IFREG);
            if (!regular) throw ZipError(what + ": \"" + name + "\" is a link or a special file");
        }
        // Written as a subtraction so the sum cannot overflow; the first test keeps the
        // subtraction from wrapping. With a cap of 100 and a total of 70, an entry of 30 passes
        // (70 > 70 is false) and one of 40 is refused (70 > 60).
        if (stat.size > limits.MaxTotalBytes || total > limits.MaxTotalBytes - stat.size) {
            throw ZipError(what + ": the entries hold more than " + std::to_string(limits.MaxTotalBytes) +
                           " bytes");
        }
        total += stat.size;
        // Entries in subfolders have counted towards the limits by now, but are not handed on.
        if (!isFolder && IsTopLevelFile(name)) files.push_back({index, name, stat.size});
    }
    return files;
}

void WriteEntry(zip_t* archive, const Entry& entry, const std::filesystem::path& target,
                const std::string& what) {
    std::unique_ptr<zip_file_t, EntryCloser> source(zip_fopen_index(archive, entry.index, 0));
    if (!source) throw ZipError(what + ": \"" + entry.name + "\" cannot be opened: " + zip_strerror(archive));
    // "x": created here or not at all, so nothing already there (a link included) is written through.
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wbx"));
    if (!out)
        throw ZipError("cannot write " + target.string() + ": " + std::generic_category().message(errno));
    std::array<char, 64 * 1024> buffer{};
    zip_uint64_t written = 0;
    for (;;) {
        // Reads until libzip reports the end, even when the declared size is reached, because the
        // checksum is compared at the end of the stream.
        const zip_int64_t got = zip_fread(source.get(), buffer.data(), buffer.size());
        if (got < 0) {
            throw ZipError(what + ": \"" + entry.name + "\" is damaged: " + zip_file_strerror(source.get()));
        }
        if (got == 0) break;
        written += static_cast<zip_uint64_t>(got);
        // Tested before the write, so no more than the declared size reaches the disk, whatever
        // the stream expands to.
        if (written > entry.size)
            throw ZipError(what + ": \"" + entry.name + "\" runs past its declared size");
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), out.get()) !=
            static_cast<std::size_t>(got)) {
            throw ZipError("cannot write " + target.string());
        }
    }
    if (written != entry.size)
        throw ZipError(what + ": \"" + entry.name + "\" ends before its declared size");
    // Closing flushes the last buffered bytes, so a full disk may show only here. release() gives
    // up ownership first, so the file is not closed a second time when this throws.
    if (std::fclose(out.release()) != 0) throw ZipError("cannot write " + target.string());
}

// Renames the file into place; across file systems it is copied beside its place first, so
// the file of that name is still replaced in one step.
void MoveInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) {
        throw ZipError("cannot move " + from.string() + " to " + to.string() + ": " + error.message());
    }
    // The copy lies in the destination folder so that the final rename stays within one file
    // system: "a.txt" is copied to ".a.txt.part" first. A part file left by an earlier run is
    // overwritten.
    const std::filesystem::path part = to.parent_path() / ("." + to.filename().string() + ".part");
    std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing, error);
    // A successful copy_file clears `error`, which still held the cross-device code from the first
    // rename.
    if (!error) std::filesystem::rename(part, to, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw ZipError("cannot move " + from.string() + " to " + to.string() + ": " + error.message());
    }
}

}  // namespace

// Answers a phrase that completes "entry 3 ...". The empty test comes first because front() needs
// a character.
std::string ZipExtractor::NameRefusal(const std::string& name) {
    if (name.empty()) return "has no name";
    if (name.front() == '/') return "has an absolute name";
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        return "has a drive letter";
    }
    for (const char c : name) {
        // Through a signed char, the bytes of UTF-8 letters would be negative and fail the test
        // for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return "has a control character";
        if (c == '\\') return "has a backslash";
    }
    std::size_t start = 0;
    // `<=` lets an empty last part through: for "a/", start reaches 2, the size, and the part is
    // "". For "a/..", the second part runs from 2 to 4 and is refused. Whole parts are compared,
    // so "a..b" is accepted.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part == ".." || part == ".") return "has a \".\" or \"..\" part";
        start = end + 1;
    }
    return {};
}

std::vector<std::string> ZipExtractor::ExtractTopLevelFiles(const std::filesystem::path& archivePath,
                                                            const std::filesystem::path& workFolder,
                                                            const std::filesystem::path& destination) const {
    const std::string what = archivePath.filename().string();
    std::error_code error;
    const auto size = std::filesystem::file_size(archivePath, error);
    if (error) throw ZipError(what + ": cannot be read: " + error.message());
    if (size == 0) throw ZipError(what + ": is empty");
    if (std::filesystem::is_symlink(destination)) {
        throw ZipError(destination.string() + " is a symbolic link");
    }

    int openError = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        // The message belongs to `details`, so it is copied into `reason` before zip_error_fini
        // releases it.
        zip_error_t details;
        zip_error_init_with_code(&details, openError);
        const std::string reason = zip_error_strerror(&details);
        zip_error_fini(&details);
        throw ZipError(what + ": not a readable archive: " + reason);
    }
    const std::vector<Entry> files = CheckEntries(archive.get(), limits_, what);

    const PrivateFolder unpacked(workFolder, destination.filename().string());
    // Every file is complete before the first one moves, so a damaged last entry leaves the
    // destination as it was.
    for (const Entry& entry : files) WriteEntry(archive.get(), entry, unpacked.Path() / entry.name, what);

    std::filesystem::create_directories(destination, error);
    // The link is tested again after the unpacking. is_directory follows links and would accept a
    // link to a folder, so it cannot replace that test.
    if (error || std::filesystem::is_symlink(destination) || !std::filesystem::is_directory(destination)) {
        throw ZipError("cannot make the folder " + destination.string());
    }
    std::vector<std::string> moved;
    // Each file is replaced in one step, but the set is not: if a move throws, the files moved
    // before it stay in place.
    for (const Entry& entry : files) {
        MoveInto(unpacked.Path() / entry.name, destination / entry.name);
        moved.push_back(entry.name);
    }
    return moved;
}

}  // namespace Vexo::Engine
