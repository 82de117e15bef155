/*
 * Builds small archives in a temporary folder, runs the extractor on them and looks at what is
 * left on disk. The fixture keeps the archive, the cache and the destination apart under one
 * folder, so a test can list each by itself. A refusal has to show as a ZipError and as the
 * absence of files, while an accepted archive has to end in the destination with the cache empty
 * again. The later tests prepare links, leftovers or a blocking folder before they extract.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/data/ZipExtractor.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::ZipError;
using Engine::ZipExtractor;
using Engine::ZipLimits;
using Testing::ArchiveBuilder;
using Testing::TempFolder;

// Every path below `root`, folders included.
std::vector<std::string> Listing(const std::filesystem::path& root) {
    // A root that does not exist gives an empty list, so a comparison with an empty list holds
    // both for a folder that was never made and for one that was emptied again.
    std::vector<std::string> paths;
    if (!std::filesystem::exists(root)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        paths.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    // Directory iteration has no fixed order; without the sort the comparisons with literal lists
    // would depend on the file system.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The archive is written beside the cache and the content folder, never inside them, so it does
// not turn up in their listings.
class ZipExtractorTest : public testing::Test {
protected:
    std::filesystem::path Archive(const ArchiveBuilder& builder) const {
        return builder.Write(folder_ / "in.zip");
    }
    // The default cap is 1 << 20, that is 1,048,576 bytes, far above what the small archives here
    // unpack to; a test that is about the cap passes its own.
    std::vector<std::string> Extract(const std::filesystem::path& archive,
                                     std::uint64_t cap = 1 << 20) const {
        return ZipExtractor(ZipLimits{cap}).ExtractTopLevelFiles(archive, Cache(), Destination());
    }
    std::filesystem::path Cache() const { return folder_ / "cache"; }
    std::filesystem::path Destination() const { return folder_ / "content" / "worlds"; }

    TempFolder folder_;
};

// One archive that must be refused. Most of them start with an acceptable a.png, so an extractor
// that wrote entries as it checked them would leave that file behind and fail the test.
struct HostileCase {
    const char* what;
    // What the refusal says.
    const char* reason;
    // A function rather than a finished builder, so each archive is put together only when its
    // turn in the loop comes.
    std::function<ArchiveBuilder()> build;
    std::uint64_t cap = 1 << 20;
};

TEST_F(ZipExtractorTest, RefusesHostileArchivesWholeWithoutWritingAnything) {
    const std::vector<HostileCase> cases = {
        {"absolute name", "absolute name",
         [] { return ArchiveBuilder().File("a.png", "ok").File("/etc/evil", "x"); }},
        {"drive letter", "drive letter",
         [] { return ArchiveBuilder().File("a.png", "ok").File("C:evil.png", "x"); }},
        {"backslash", "backslash",
         [] { return ArchiveBuilder().File("a.png", "ok").File("..\\evil.png", "x"); }},
        {"dot-dot at the top", "\"..\" part",
         [] { return ArchiveBuilder().File("a.png", "ok").File("../evil.png", "x"); }},
        {"dot-dot inside", "\"..\" part",
         [] { return ArchiveBuilder().File("a.png", "ok").File("art/../../evil", "x"); }},
        {"control character", "control character",
         [] { return ArchiveBuilder().File("a.png", "ok").File("evil\n.png", "x"); }},
        // libzip already refuses it when opening the archive.
        {"named twice", "", [] { return ArchiveBuilder().File("a.png", "ok").Again("a.png", "again"); }},
        {"symbolic link", "a link",
         [] { return ArchiveBuilder().File("a.png", "ok").Symlink("b.png", "/etc/passwd"); }},
        {"link in a subfolder", "a link",
         [] { return ArchiveBuilder().File("a.png", "ok").Symlink("sub/b", "/"); }},
        {"encrypted entry", "encrypted",
         [] { return ArchiveBuilder().File("a.png", "ok").Encrypted("b.png", "hidden"); }},
        {"over the cap", "more than 1000 bytes",
         [] {
             // Neither entry passes the cap of 1000 by itself; 600 + 600 = 1200 does, so the cap
             // has to count the archive as a whole.
             return ArchiveBuilder().File("a.png", std::string(600, 'a')).File("b", std::string(600, 'b'));
         },
         1000},
        {"stream past its size", "past its declared size",
         [] {
             // The entry declares 16 bytes but unpacks to 4096. That is still far below the
             // default cap, so only the comparison with the declared size can refuse it.
             return ArchiveBuilder().File("a.png", "ok").Understated("b.png", std::string(4096, 'b'), 16);
         }},
        {"too many entries", "more than 1000",
         [] {
             ArchiveBuilder builder;
             // The loop includes 1000, which makes 1001 entries, one more than is accepted.
             for (int i = 0; i <= 1000; ++i) builder.File("f" + std::to_string(i), "x");
             return builder;
         }},
    };
    for (const HostileCase& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        const auto archive = Archive(hostile.build());
        // Caught by hand instead of with EXPECT_THROW, because the text of the error is checked
        // too: an archive refused for another reason than the one under test must not pass.
        try {
            Extract(archive, hostile.cap);
            ADD_FAILURE() << "accepted";
        } catch (const ZipError& e) {
            EXPECT_NE(std::string(e.what()).find(hostile.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(Listing(Cache()), std::vector<std::string>{});
        // The destination must not even be created, which means the whole archive is judged before
        // anything is prepared there.
        EXPECT_FALSE(std::filesystem::exists(Destination()));
        EXPECT_EQ(Listing(folder_ / "content"), std::vector<std::string>{});
    }
}

TEST_F(ZipExtractorTest, RefusesEmptyDamagedAndMissingArchives) {
    const auto empty = folder_.Write("empty.zip", "");
    const auto damaged = folder_.Write("damaged.zip", ArchiveBuilder::DamagedBytes());
    for (const auto& archive : {empty, damaged, folder_ / "missing.zip"}) {
        SCOPED_TRACE(archive.filename().string());
        EXPECT_THROW(Extract(archive), ZipError);
        EXPECT_FALSE(std::filesystem::exists(Destination()));
    }
}

// Both limits are met exactly and at once: 999 entries and the last one make 1000 entries, and at
// one byte each they unpack to 1000 bytes, the cap given here. With the refusals above at 1001
// entries and 1200 bytes, this shows that the limits themselves are still allowed.
TEST_F(ZipExtractorTest, AcceptsTheEntriesAtTheLimits) {
    ArchiveBuilder builder;
    for (int i = 0; i < 999; ++i) builder.File("f" + std::to_string(i), "x");
    builder.File("last", std::string(1, 'y'));
    EXPECT_EQ(Extract(Archive(builder), 1000).size(), 1000u);
}

// Extraction merges into the destination: a file of the same name is replaced and others stay.
// Entries in folders are left out altogether, neither moved with their folder nor flattened, so
// nested.png appears in neither the answer nor the destination.
TEST_F(ZipExtractorTest, MovesTopLevelFilesReplacingSameNamesAndKeepingOthers) {
    folder_.Write("content/worlds/a.png", "old a");
    folder_.Write("content/worlds/kept.png", "kept");
    const auto archive = Archive(ArchiveBuilder()
                                     .File("a.png", "new a")
                                     .File("update-config.json", "{}")
                                     .Folder("art/")
                                     .File("art/nested.png", "nested"));

    EXPECT_EQ(Extract(archive), (std::vector<std::string>{"a.png", "update-config.json"}));

    EXPECT_EQ(Listing(Destination()), (std::vector<std::string>{"a.png", "kept.png", "update-config.json"}));
    EXPECT_EQ(TempFolder::Read(Destination() / "a.png"), "new a");
    EXPECT_EQ(TempFolder::Read(Destination() / "kept.png"), "kept");
    // The files pass through a work folder in the cache, which has to be gone after a success as
    // well.
    EXPECT_EQ(Listing(Cache()), std::vector<std::string>{});
}

// The leftover worlds-Ab12Cd starts with the name of the destination folder, worlds, and is
// removed by the next extraction. The folder starting with another name has to survive, since it
// may belong to a different destination.
TEST_F(ZipExtractorTest, RemovesTheWorkFolderAKilledExtractionLeft) {
    folder_.Write("cache/worlds-Ab12Cd/half.png", "half");
    folder_.Write("cache/other-Ab12Cd/kept.png", "kept");
    Extract(Archive(ArchiveBuilder().File("a.png", "a")));
    EXPECT_EQ(Listing(Cache()), (std::vector<std::string>{"other-Ab12Cd", "other-Ab12Cd/kept.png"}));
}

// Opening the link for writing would change outside.png. All three checks are needed: the link is
// gone, the new bytes are in its place, and the file it pointed to is unchanged.
TEST_F(ZipExtractorTest, ReplacesALinkInTheDestinationInsteadOfWritingThroughIt) {
    const auto outside = folder_.Write("outside.png", "outside");
    std::filesystem::create_directories(Destination());
    std::filesystem::create_symlink(outside, Destination() / "a.png");

    Extract(Archive(ArchiveBuilder().File("a.png", "new")));

    EXPECT_FALSE(std::filesystem::is_symlink(Destination() / "a.png"));
    EXPECT_EQ(TempFolder::Read(Destination() / "a.png"), "new");
    EXPECT_EQ(TempFolder::Read(outside), "outside");
}

TEST_F(ZipExtractorTest, RefusesADestinationThatIsALink) {
    std::filesystem::create_directories(folder_ / "elsewhere");
    // The parent has to exist before the link can be made in it; the destination itself is left
    // out, because the link takes its name.
    std::filesystem::create_directories(Destination().parent_path());
    std::filesystem::create_directory_symlink(folder_ / "elsewhere", Destination());

    EXPECT_THROW(Extract(Archive(ArchiveBuilder().File("a.png", "x"))), ZipError);
    EXPECT_EQ(Listing(folder_ / "elsewhere"), std::vector<std::string>{});
}

TEST_F(ZipExtractorTest, LeavesNoWorkFolderWhenAMoveFails) {
    // The destination holding a folder where the archive has a file stops the moves after
    // every entry has been written to the work folder.
    std::filesystem::create_directories(Destination() / "b.png");
    // Only the cache is checked afterwards: a.png may or may not have been moved before b.png
    // failed, and the test makes no promise about it.
    EXPECT_THROW(Extract(Archive(ArchiveBuilder().File("a.png", "a").File("b.png", "b"))), ZipError);
    EXPECT_EQ(Listing(Cache()), std::vector<std::string>{});
}

}  // namespace
}  // namespace Vexo
