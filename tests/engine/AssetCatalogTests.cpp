/*
 * Checks the asset catalogue against small folders written for each test, and once against the
 * project's own assets folder. A folder needs its index and files before the catalogue is
 * constructed, because the constructor reads the index and logs the entries it refuses. Loads then
 * run from key and type to a handle that is already done, through which the tests compare object
 * identity, held counts and log text. Handles share one asset per key until the last release;
 * types that report a memory size can outlive that release inside a byte budget.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/log/Log.h"
#include "support/TempFolder.h"

namespace Vexo::Engine {
namespace {

using Testing::TempFolder;

struct SoundLibrary {
    std::vector<std::string> Keys;
    float Volume = 1.0f;
    // Pairs each JSON name with the member it fills, so these strings have to match the names used
    // in configs/SoundLibrary.json below.
    static constexpr auto Fields() {
        return std::make_tuple(Field("Keys", &SoundLibrary::Keys), Field("Volume", &SoundLibrary::Volume));
    }
};

// Serves only as the wrong type for a built-in text. Its name is part of the expected log message,
// so renaming it breaks that check.
struct OtherConfig {
    int Value = 0;
    static constexpr auto Fields() { return std::make_tuple(Field("Value", &OtherConfig::Value)); }
};

class AssetCatalogTest : public ::testing::Test {
protected:
    // Lays out one index entry per outcome. "broken" points at JSON cut off in the middle, "gone"
    // at a file that is not written here, and "escape" and "rooted" at paths outside the folder.
    // The built-in files are left out of the index, since they are found by name alone.
    AssetCatalogTest() {
        folder_.Write("catalog.json", R"({"assets":[
            {"key":"SoundLibrary","type":"SoundLibrary","file":"configs/SoundLibrary.json"},
            {"key":"app-config","type":"TextAsset","file":"text/app-config.xml"},
            {"key":"broken","type":"SoundLibrary","file":"configs/broken.json"},
            {"key":"gone","type":"TextAsset","file":"text/gone.txt"},
            {"key":"grid_1","type":"TextAsset","file":"grids/1.json","labels":["Grids"]},
            {"key":"grid_2","type":"TextAsset","file":"grids/2.json","labels":["Grids","Other"]},
            {"key":"escape","type":"TextAsset","file":"../outside.txt"},
            {"key":"rooted","type":"TextAsset","file":"/etc/hostname"}
        ]})");
        // The volume differs from the member's default of 1.0, so reading 0.5 proves that the file
        // was parsed. 0.5 is exact in binary, which allows a plain equality check.
        folder_.Write("configs/SoundLibrary.json", R"({"Keys":["woosh","boom"],"Volume":0.5})");
        folder_.Write("configs/broken.json", R"({"Keys":["woosh",)");
        folder_.Write("text/app-config.xml", "<config/>");
        folder_.Write("grids/1.json", "one");
        folder_.Write("grids/2.json", "two");
        folder_.Write("builtin/PreStartupBackground.json", "background");
        folder_.Write("builtin/Popups/Error.txt", "error popup");
    }

    TempFolder folder_;
};

TEST_F(AssetCatalogTest, LoadsByKeyAndSharesTheAssetUntilTheLastRelease) {
    // The capture has to exist before the catalogue, because the refusals are logged during
    // construction.
    LogCapture log;
    FileAssetCatalog catalog(folder_.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused index entry key='escape'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused index entry key='rooted'"));
    EXPECT_FALSE(catalog.HasKey("escape"));

    auto first = catalog.LoadAssetAsync<SoundLibrary>("SoundLibrary");
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Status(), AssetStatus::Succeeded);
    // This reference is kept to the end of the test. It shows that releasing handles does not
    // destroy the object, and it keeps the old address occupied, so the inequality check after the
    // third load cannot fail through reuse of memory.
    const auto library = first.Result();
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Keys, (std::vector<std::string>{"woosh", "boom"}));
    EXPECT_EQ(library->Volume, 0.5f);

    auto second = catalog.LoadAssetAsync<SoundLibrary>("SoundLibrary");
    EXPECT_EQ(second.Result(), library);
    EXPECT_EQ(second.Task().Result(), library);
    // The count is per asset, not per handle: two loads of one key hold 1.
    EXPECT_EQ(catalog.HeldAssetCount(), 1u);

    first.Release();
    // If this call were counted, it would use up the reference of the second handle and the count
    // below would already be 0.
    first.Release();  // a second release of the same load changes nothing
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(catalog.HeldAssetCount(), 1u);
    second.Release();
    EXPECT_EQ(catalog.HeldAssetCount(), 0u);
    EXPECT_EQ(library->Volume, 0.5f);  // what a caller still holds stays alive

    // Loaded again after the last release: a fresh object from the file.
    auto third = catalog.LoadAssetAsync<SoundLibrary>("SoundLibrary");
    EXPECT_NE(third.Result(), library);
    third.Release();
}

TEST_F(AssetCatalogTest, FailedLoadsAreDoneFailedAndLogged) {
    FileAssetCatalog catalog(folder_.Path());
    struct Case {
        const char* key;
        bool asText;
        const char* fragment;
    };
    // The rows fail at different stages: no entry for the key, an entry of another type, a file
    // that does not parse, and an entry whose file cannot be read.
    const Case cases[] = {
        {"missing", false, "No location for key 'missing'"},
        {"app-config", false, "No location for key 'app-config' of type SoundLibrary"},  // exists, other type
        {"broken", false, "Failed to load 'broken' as SoundLibrary"},
        {"gone", true, "Cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh capture for each row keeps a message from an earlier row from satisfying this
        // one's check.
        LogCapture log;
        // The type is passed as a runtime value here, which lets one loop cover both asset types
        // through an untyped handle.
        AssetHandle<void> handle =
            c.asText ? AssetHandle<void>(catalog.LoadAssetAsync(c.key, AssetType::Of<TextAsset>()))
                     : catalog.LoadAssetAsync(c.key, AssetType::Of<SoundLibrary>());
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AssetStatus::Failed);
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment));
        // The same failure shows in two ways: the handle answers null, while its task throws. Code
        // that awaits the task therefore needs no null check for a failed load.
        EXPECT_THROW(handle.Task().Result(), AssetError);
        handle.Release();
    }
    EXPECT_EQ(catalog.HeldAssetCount(), 0u);
    // HasKey looks at the key alone, so it is true even though loading this key as a SoundLibrary
    // failed above.
    EXPECT_TRUE(catalog.HasKey("app-config"));
    EXPECT_FALSE(catalog.HasKey("missing"));
    EXPECT_EQ(catalog.Locate("app-config").at(0).type, "TextAsset");
}

TEST_F(AssetCatalogTest, BuiltInResourcesByName) {
    FileAssetCatalog catalog(folder_.Path());
    // Built-in names are paths below builtin/ without the extension. Holding this result is also
    // what protects it from UnloadUnusedAssets at the end of the test.
    const auto background = catalog.LoadBuiltIn<TextAsset>("PreStartupBackground");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->text, "background");
    EXPECT_EQ(background->name, "PreStartupBackground");
    EXPECT_EQ(catalog.LoadBuiltIn<TextAsset>("PreStartupBackground"), background);
    EXPECT_EQ(catalog.LoadBuiltInAsync<TextAsset>("Popups/Error").Result()->text, "error popup");
    EXPECT_EQ(catalog.LoadBuiltIn<TextAsset>("Nothing"), nullptr);
    EXPECT_EQ(catalog.LoadBuiltIn<TextAsset>("SoundLibrary"), nullptr);  // catalogue keys are not built-ins

    LogCapture log;
    // Counted from builtin/, this name would lead to catalog.json, a file that does exist. The
    // null result alone could mean "not found", so the log line is checked too.
    EXPECT_EQ(catalog.LoadBuiltIn<TextAsset>("../catalog"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused built-in resource name '../catalog'"));
    EXPECT_EQ(catalog.LoadBuiltIn<OtherConfig>("PreStartupBackground"), nullptr);  // "background" is no JSON
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a OtherConfig"));

    // Only what nothing else holds is unloaded.
    EXPECT_EQ(catalog.UnloadUnusedAssets(), 1);  // "Popups/Error"
    EXPECT_EQ(catalog.LoadBuiltIn<TextAsset>("PreStartupBackground"), background);
}

TEST_F(AssetCatalogTest, LoadsEveryAssetOfALabelWithProgressAndCancellation) {
    FileAssetCatalog catalog(folder_.Path());
    std::vector<float> progress;
    // The result is read without running a frame, so the whole label load finishes within the
    // call. With two grids the progress is 0 at the start, then 1/2 and 2/2.
    const auto grids =
        catalog.LoadAllWithLabelAsync<TextAsset>("Grids", [&](float p) { progress.push_back(p); }).Result();
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[0].Key(), "grid_1");
    EXPECT_EQ(grids[1].Result()->text, "two");
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(catalog.LoadAllWithLabelAsync<TextAsset>("Other").Result().size(), 1u);
    EXPECT_TRUE(catalog.LoadAllWithLabelAsync<SoundLibrary>("Grids").Result().empty());  // type filters too

    CancellationSource cancel;
    cancel.Cancel();
    // The loads above were not released explicitly, so the cancelled load is compared with the
    // count just before it and not with zero.
    const std::size_t heldBefore = catalog.HeldAssetCount();
    const auto canceled = catalog.LoadAllWithLabelAsync<TextAsset>("Grids", {}, cancel.Token());
    EXPECT_THROW(canceled.Result(), OperationCanceled);
    EXPECT_EQ(catalog.HeldAssetCount(), heldBefore);
}

// A picture stand-in: its memory is its text's length; decodes are counted.
struct Picture {
    // Matches the "type" text in the index of the test below.
    static constexpr std::string_view AssetTypeName = "Picture";
    // Shared by the whole process, so a test sets it to zero before it counts.
    static inline int decodes = 0;
    std::string text;
    static std::shared_ptr<Picture> FromAssetFile(const AssetFile& file) {
        ++decodes;
        auto picture = std::make_shared<Picture>();
        picture->text = file.ReadText();
        return picture;
    }
    // This is the size charged against the catalogue's budget: "aaaa" costs 4 bytes.
    std::size_t MemoryBytes() const { return text.size(); }
};

TEST(AssetCatalogKept, ReleasedPicturesStayWithinTheirBudgetUntilTheirFileChanges) {
    TempFolder folder;
    folder.Write("catalog.json", R"({"assets":[
        {"key":"a","type":"Picture","file":"pictures/a.svg"},
        {"key":"b","type":"Picture","file":"pictures/b.svg"},
        {"key":"c","type":"Picture","file":"pictures/c.svg"},
        {"key":"big","type":"Picture","file":"pictures/big.svg"}
    ]})");
    folder.Write("pictures/a.svg", "aaaa");
    folder.Write("pictures/b.svg", "bbbb");
    folder.Write("pictures/c.svg", "cccccc");
    folder.Write("pictures/big.svg", "more than ten");
    // The second argument is the budget in bytes for released pictures. The files take 4, 4, 6 and
    // 13 bytes, so a, b and c do not fit together and "big" does not fit at all.
    FileAssetCatalog catalog(folder.Path(), 10);
    Picture::decodes = 0;
    // Loads, releases at once (as a template does when it reads a field) and answers the object.
    const auto loadAndRelease = [&catalog](const char* key) {
        auto handle = catalog.LoadAssetAsync<Picture>(key);
        // The object is fetched before the release, because a released handle answers null.
        auto picture = handle.Result();
        handle.Release();
        return picture;
    };

    const auto a = loadAndRelease("a");
    EXPECT_EQ(catalog.HeldAssetCount(), 0u);
    EXPECT_EQ(catalog.KeptBytes(), 4u);
    EXPECT_EQ(loadAndRelease("a"), a) << "the same object again";
    EXPECT_EQ(Picture::decodes, 1);

    // Over the budget the least recently released goes first.
    loadAndRelease("b");
    // Keeping c would make 4 + 4 + 6 = 14 bytes, so a, the oldest release, is dropped and 10
    // remain. Exactly 10 is still within the budget.
    loadAndRelease("c");
    EXPECT_EQ(catalog.KeptBytes(), 10u) << "b and c; a went";
    EXPECT_EQ(Picture::decodes, 3);
    // Decoding a again brings the total to 14 once more. Now b is the oldest and goes, leaving c
    // and a at 10 bytes. The first object is still held by the test, so the new one must have
    // another address.
    EXPECT_NE(loadAndRelease("a"), a);
    EXPECT_EQ(Picture::decodes, 4);
    loadAndRelease("c");
    EXPECT_EQ(Picture::decodes, 4) << "c stayed while b went for a";

    // A file written since is decoded again; one above the budget is never kept.
    folder.Write("pictures/c.svg", "dd");
    EXPECT_EQ(loadAndRelease("c")->text, "dd");
    // The rewritten c was decode 5; these two loads are 6 and 7, because "big" has to be read
    // again each time.
    loadAndRelease("big");
    loadAndRelease("big");
    EXPECT_EQ(Picture::decodes, 7);
    EXPECT_LE(catalog.KeptBytes(), 10u);

    // Kept pictures are bounded already: the release of unused built-ins leaves them.
    const std::size_t kept = catalog.KeptBytes();
    catalog.UnloadUnusedAssets();
    EXPECT_EQ(catalog.KeptBytes(), kept);
}

TEST(AssetCatalogIndex, AMissingOrBrokenIndexGivesAnEmptyCatalogue) {
    // The cases are no file, text that is no JSON, and valid JSON whose "assets" is an object
    // instead of an array. The cast gives the list one element type; a bare nullptr beside string
    // literals would not compile.
    for (const char* index : {static_cast<const char*>(nullptr), "{not json", R"({"assets":{"a":1}})"}) {
        TempFolder folder;
        if (index) folder.Write("catalog.json", index);
        LogCapture log;
        FileAssetCatalog catalog(folder.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetCatalog]"));
        EXPECT_FALSE(catalog.HasKey("a"));
        EXPECT_EQ(catalog.LoadAssetAsync<TextAsset>("a").Status(), AssetStatus::Failed);
    }
}

TEST(AssetCatalogIndex, TheShippedCatalogueOpensCleanly) {
    LogCapture log;
    // The macro has to expand to a string literal, since it is joined to "/assets" at compile
    // time. Only the two phrases below fail the test; other log records are accepted.
    FileAssetCatalog catalog(VEXO_SOURCE_DIR "/assets");
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.text.find("Unreadable index"), std::string::npos) << record.text;
        EXPECT_EQ(record.text.find("Refused"), std::string::npos) << record.text;
    }
}

}  // namespace
}  // namespace Vexo::Engine
