/*
 * Collects entries in memory and turns them into a ZIP file in one go. The chained calls append to
 * items_, and Write then goes over that list twice. The first pass lets libzip build and close a
 * well-formed archive; the second edits the finished bytes for the two kinds that need it, a false
 * size and a repeated name. A libzip failure or a header that cannot be found throws
 * std::runtime_error.
 */
#include "support/ArchiveBuilder.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace Vexo::Testing {

namespace {

// Drops an unfinished archive without writing it, for an exception between zip_open and a
// successful zip_close.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

void Fail(zip_t* archive, const std::string& what) {
    throw std::runtime_error("ArchiveBuilder: " + what + ": " + zip_strerror(archive));
}

zip_int64_t AddBytes(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The final 0 tells libzip not to free the buffer, and it does not copy it either. The bytes
    // are read at zip_close, so they must stay alive and unchanged until then; Write passes
    // strings held in items_.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr) Fail(archive, name);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW);
    if (index < 0) {
        // zip_file_add takes over the source only on success, so after a failure it is freed here
        // before the throw.
        zip_source_free(source);
        Fail(archive, name);
    }
    return index;
}

// Little-endian, as ZIP stores its numbers: the bytes 50 4b 03 04 read as 0x04034b50. The caller
// keeps at + 3 inside the string.
std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
void WriteU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Rewrites the uncompressed size of the stored entry `name`, in its local and its central
// header alike, so that the archive stays consistent while lying about the entry.
void Understate(std::string& bytes, const std::string& name, std::uint32_t declared) {
    struct Header {
        std::uint32_t signature;
        std::size_t nameLengthAt, nameAt, sizeAt;
    };
    // The local header first, then the central one: signature, then the offsets of name length,
    // name and uncompressed size from the start of the record.
    for (const Header header : {Header{0x04034b50, 26, 30, 22}, Header{0x02014b50, 28, 46, 24}}) {
        bool found = false;
        // Room for everything up to the name keeps the fixed fields read below in range.
        for (std::size_t at = 0; at + header.nameAt <= bytes.size(); ++at) {
            if (ReadU32(bytes, at) != header.signature) continue;
            const std::size_t length = static_cast<unsigned char>(bytes[at + header.nameLengthAt]) |
                                       (static_cast<unsigned char>(bytes[at + header.nameLengthAt + 1]) << 8);
            if (bytes.compare(at + header.nameAt, length, name) != 0 || length != name.size()) continue;
            WriteU32(bytes, at + header.sizeAt, declared);
            found = true;
        }
        if (!found) throw std::runtime_error("ArchiveBuilder: no header for " + name);
    }
}

}  // namespace

ArchiveBuilder& ArchiveBuilder::File(std::string name, std::string bytes) {
    items_.push_back({Kind::File, std::move(name), std::move(bytes)});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::Folder(std::string name) {
    items_.push_back({Kind::Folder, std::move(name), {}});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::Symlink(std::string name, std::string target) {
    items_.push_back({Kind::Symlink, std::move(name), std::move(target)});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::Encrypted(std::string name, std::string bytes) {
    items_.push_back({Kind::Encrypted, std::move(name), std::move(bytes)});
    return *this;
}
ArchiveBuilder& ArchiveBuilder::Understated(std::string name, std::string bytes, std::uint32_t declaredSize) {
    items_.push_back({Kind::Understated, std::move(name), std::move(bytes), declaredSize});
    return *this;
}

ArchiveBuilder& ArchiveBuilder::Again(std::string name, std::string bytes) {
    items_.push_back({Kind::Again, std::move(name), std::move(bytes)});
    return *this;
}

std::filesystem::path ArchiveBuilder::Write(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive) throw std::runtime_error("ArchiveBuilder: cannot create " + path.string());
    for (const Item& item : items_) {
        zip_t* const zip = archive.get();
        switch (item.kind) {
            case Kind::File:
                AddBytes(zip, item.name, item.bytes);
                break;
            case Kind::Folder:
                if (zip_dir_add(zip, item.name.c_str(), ZIP_FL_ENC_RAW) < 0) Fail(zip, item.name);
                break;
            case Kind::Symlink: {
                const zip_int64_t index = AddBytes(zip, item.name, item.bytes);
                // The high 16 bits carry the unix mode: S_IFLNK | 0777 is 0xA1FF, which gives
                // 0xA1FF0000. The entry's data is the link target.
                if (zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                     static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16) != 0) {
                    Fail(zip, item.name);
                }
                break;
            }
            case Kind::Encrypted: {
                const zip_int64_t index = AddBytes(zip, item.name, item.bytes);
                if (zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                            "secret") != 0) {
                    Fail(zip, item.name);
                }
                break;
            }
            case Kind::Again:
                // Written under a stand-in name of the same length, renamed in the bytes below.
                AddBytes(zip, std::string(item.name.size(), '\x01'), item.bytes);
                break;
            case Kind::Understated: {
                const zip_int64_t index = AddBytes(zip, item.name, item.bytes);
                // Stored rather than deflated, so the stream keeps its full raw length when
                // Understate changes the declared size.
                if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
                    Fail(zip, item.name);
                }
                break;
            }
        }
    }
    // The entries are written here. On failure the handle stays open, so its error can still be
    // read and ArchiveCloser then discards it.
    if (zip_close(archive.get()) != 0) Fail(archive.get(), path.string());
    archive.release();  // closed: nothing left to discard

    bool patched = false;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (const Item& item : items_) {
        if (item.kind == Kind::Understated) {
            Understate(bytes, item.name, item.declaredSize);
            patched = true;
        } else if (item.kind == Kind::Again) {
            const std::string standIn(item.name.size(), '\x01');
            // The equal length keeps the offsets and length fields of the archive valid. The name
            // stands in both the local and the central header, hence the loop.
            for (auto at = bytes.find(standIn); at != std::string::npos; at = bytes.find(standIn, at)) {
                bytes.replace(at, standIn.size(), item.name);
            }
            patched = true;
        }
    }
    if (patched) std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

// Starts with a local header signature, but filler follows and there is no central directory for a
// reader to open.
std::string ArchiveBuilder::DamagedBytes() {
    return std::string("PK\x03\x04", 4) + std::string(200, '\x5a');
}

}  // namespace Vexo::Testing
