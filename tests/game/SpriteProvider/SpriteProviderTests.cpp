/*
 * Runs the sprite provider on real image files in temporary folders, with time moved on frame by
 * frame. A key is looked for both among the content files and in the catalogue; a file wins, and
 * the catalogue answers when no file does. Tests tell the outcome from the image's width, from
 * each source's count of active entries and from the captured log. The catalogue and the debugging
 * flag are global, so the fixture sets them before a test and puts them back after it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/log/Log.h"
#include "engine/resources/Texture2D.h"
#include "game/PathUtils.h"
#include "game/SpriteProvider/UniversalSpriteProvider.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using SpritePtr = std::shared_ptr<Engine::Sprite>;

// A content folder with "worlds" and "crosspromo" images, and a catalogue with images of its
// own. Images differ in width, so a test can tell which source answered.
class SpriteProviderTest : public ::testing::Test {
protected:
    // The key map.png is in the catalogue with width 2, so a test that also writes a file of that
    // name uses another width. The broken entry has a valid catalogue line but text instead of
    // image data, so it fails while loading and not while being located.
    SpriteProviderTest() {
        catalogue_.Write("catalog.json", R"({"assets":[
            {"key":"map.png","type":"Sprite","file":"images/map.png"},
            {"key":"catalogue-only","type":"Sprite","file":"images/catalogue.png"},
            {"key":"broken-catalogue","type":"Sprite","file":"images/broken.png"}]})");
        WritePng(catalogue_.Path() / "images/map.png", 2);
        WritePng(catalogue_.Path() / "images/catalogue.png", 3);
        catalogue_.Write("images/broken.png", "not an image");
        Engine::Assets::SetCatalog(std::make_shared<Engine::FileAssetCatalog>(catalogue_.Path()));
        SpriteProviderFile::IsDebugging = true;  // counts the file reads through the log
    }
    // This body runs before the members are destroyed, so the global catalogue is let go while its
    // folder still exists.
    ~SpriteProviderTest() override {
        SpriteProviderFile::IsDebugging = false;
        Engine::Assets::SetCatalog(nullptr);
    }

    // The assertion returns from this helper alone, so a failed write marks the test as failed but
    // does not stop it. It also needs the helper to return void.
    static void WritePng(const std::filesystem::path& file, int width) {
        std::filesystem::create_directories(file.parent_path());
        const auto texture = Engine::Texture2D::Create(width, 2);
        SDL_FillRect(texture->Surface(), nullptr, 0xFF336699u);
        ASSERT_EQ(IMG_SavePNG(texture->Surface(), file.string().c_str()), 0) << IMG_GetError();
    }
    static void WriteContent(const std::string& relative, const std::string& text) {
        const auto file = PathUtils::ContentPath() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::filesystem::path Worlds() { return PathUtils::ContentPath() / "worlds"; }
    static std::filesystem::path Crosspromo() { return PathUtils::ContentPath() / "crosspromo"; }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A null sprite
    // is a normal answer here: it means that no source had the key, or that the load failed.
    SpritePtr Load(const std::string& key, CancellationToken token = {}) {
        const auto load = provider_.LoadAsync(key, token);
        EXPECT_TRUE(time_.RunUntilDone(load, 30)) << key;
        return load.Result();
    }

    // Members are destroyed in reverse order: the provider goes first, then the folders it reads
    // from, and the clock last.
    Testing::VirtualTime time_;
    Testing::TempFolder content_{true};
    Testing::TempFolder catalogue_;
    UniversalSpriteProvider provider_;
};

TEST_F(SpriteProviderTest, ADownloadedFileWinsOverTheCatalogue) {
    WritePng(Worlds() / "map.png", 4);
    const auto sprite = Load("map.png");
    ASSERT_TRUE(sprite);
    // A width of 2 would mean that the catalogue had answered.
    EXPECT_EQ(sprite->Texture()->Width(), 4);
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    // The file's pixels stay readable in memory.
    ASSERT_NE(sprite->Texture()->Surface(), nullptr);
    EXPECT_EQ(static_cast<const Uint32*>(sprite->Texture()->Surface()->pixels)[0], 0xFF336699u);
    // The catalogue's load had already finished: its image stays held by the catalogue source.
    EXPECT_EQ(provider_.Catalog().ActiveCount(), 1u);
}

TEST_F(SpriteProviderTest, TheCatalogueServesKeysThatNoFileHas) {
    const auto sprite = Load("catalogue-only");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture()->Width(), 3);
    // A key without a file leaves no entry behind in the file source.
    EXPECT_EQ(provider_.Files().ActiveCount(), 0u);
    EXPECT_FALSE(Load("nowhere.png"));
}

TEST_F(SpriteProviderTest, VectorImagesAreDecodedToo) {
    WriteContent("crosspromo/badge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6">)"
                                         R"(<rect width="10" height="6" fill="#ff0000"/></svg>)");
    const auto sprite = Load("badge.svg");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture()->Width(), 10);
    EXPECT_EQ(sprite->Texture()->Height(), 6);
    // The fill #ff0000 reads back as 0xFFFF0000: alpha in the top byte, then red, green and blue.
    EXPECT_EQ(static_cast<const Uint32*>(sprite->Texture()->Surface()->pixels)[0], 0xFFFF0000u);
}

TEST_F(SpriteProviderTest, TheWorldsFolderComesBeforeTheCrossPromotionOne) {
    WritePng(Worlds() / "both.png", 5);
    WritePng(Crosspromo() / "both.png", 6);
    WritePng(Crosspromo() / "icon.png", 7);
    // Both folders have this name, and width 5 is the copy in worlds. The next key exists in
    // crosspromo alone, so the search has to go on to the second folder.
    EXPECT_EQ(Load("both.png")->Texture()->Width(), 5);
    EXPECT_EQ(Load("icon.png")->Texture()->Width(), 7);
}

TEST_F(SpriteProviderTest, ConcurrentRequestsOfOneKeyLoadItOnce) {
    WritePng(Worlds() / "map.png", 4);
    LogCapture log;
    const auto first = provider_.LoadAsync("map.png", {});
    const auto second = provider_.LoadAsync("map.png", {});
    ASSERT_FALSE(first.IsCompleted());  // the file is read on a later frame
    ASSERT_TRUE(time_.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 30));
    ASSERT_TRUE(first.Result());
    // Compares pointers: both requests have to receive the same sprite object, not two equal ones.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(log.Count(">> [GET] LoadSprite: file://"), 1u);
    // Asked again later: the same image, still no second read.
    EXPECT_EQ(Load("map.png"), first.Result());
    // The shorter text matches any sprite read, so a later read logged with another kind of
    // address would be counted too.
    EXPECT_EQ(log.Count(">> [GET] LoadSprite"), 1u);
}

TEST_F(SpriteProviderTest, UnloadReleasesTheImageForEveryHolderAndTheNextRequestReadsAgain) {
    WritePng(Worlds() / "map.png", 4);
    LogCapture log;
    // Holding this pointer keeps the old sprite alive after the unload. A new sprite therefore
    // cannot get the same address, and the inequality below really proves a second load.
    const auto shared = Load("map.png");
    provider_.Unload(shared);
    EXPECT_EQ(provider_.Files().ActiveCount(), 0u);
    const auto again = Load("map.png");
    ASSERT_TRUE(again);
    EXPECT_NE(again, shared);
    EXPECT_EQ(log.Count(">> [GET] LoadSprite"), 2u);

    const auto catalogue = Load("catalogue-only");
    provider_.Unload(catalogue);
    EXPECT_EQ(provider_.Catalog().ActiveCount(), 1u);  // only map.png's catalogue load is left
    provider_.UnloadAll();
    EXPECT_EQ(provider_.Catalog().ActiveCount(), 0u);
    EXPECT_EQ(provider_.Files().ActiveCount(), 0u);
}

TEST_F(SpriteProviderTest, KeysThatLeaveTheContentFolderAreRefused) {
    // A file beside the content folders that a crafted key would reach.
    WritePng(PathUtils::ContentPath() / "secret.png", 4);
    WritePng(content_.Path() / "outside.png", 4);
    std::filesystem::create_directories(Worlds());
    // The link's name is an ordinary file name inside worlds, so the key's text gives nothing
    // away; the refusal has to come from where the link leads.
    std::filesystem::create_symlink(content_.Path() / "outside.png", Worlds() / "link.png");

    // Not all of these keys lead to a file that exists: nothing was written at sub/secret.png, for
    // example. An empty answer alone would not show a refusal, which is why the warning is checked
    // as well.
    const std::vector<std::string> keys = {"../secret.png",
                                           "..",
                                           "worlds/../secret.png",
                                           (PathUtils::ContentPath() / "secret.png").string(),
                                           "sub/secret.png",
                                           "..\\secret.png",
                                           "link.png",
                                           ""};
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        // A fresh capture for each key keeps an earlier key's warning from counting for this one.
        LogCapture log;
        const auto sprite = Load(key);
        EXPECT_FALSE(sprite);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SpriteProviderFile] Refused")) << key;
    }
    EXPECT_EQ(provider_.Files().ActiveCount(), 0u);
}

TEST_F(SpriteProviderTest, AnUnreadableFileAnswersNoneAndCanBeAskedAgain) {
    WriteContent("worlds/bad.png", "not a picture");
    LogCapture log;
    EXPECT_FALSE(Load("bad.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.png"));  // it was read, and could not be decoded
    // The failed read leaves no entry, so once the file is replaced the same key is read again. A
    // failed catalogue load behaves differently and keeps its entry.
    EXPECT_EQ(provider_.Files().ActiveCount(), 0u);
    WritePng(Worlds() / "bad.png", 4);
    ASSERT_TRUE(Load("bad.png"));
}

TEST_F(SpriteProviderTest, ACatalogueErrorIsLoggedAndTheKeyStaysEmpty) {
    LogCapture log;
    EXPECT_FALSE(Load("broken-catalogue"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken-catalogue"));
    // The failed load stays under its key: later requests answer none without loading again.
    EXPECT_EQ(provider_.Catalog().ActiveCount(), 1u);
    // Clearing the log makes the check below see the second request alone.
    log.Clear();
    EXPECT_FALSE(Load("broken-catalogue"));
    EXPECT_FALSE(log.Contains(LogLevel::Exception, "broken-catalogue"));
}

TEST_F(SpriteProviderTest, ACancelledRequestAnswersNoneAndLeavesNothingBehind) {
    WritePng(Worlds() / "file-only.png", 4);
    CancellationSource source;
    const auto load = provider_.LoadAsync("file-only.png", source.Token());
    // Cancelled before any frame has run. The request still has to complete, with an empty answer,
    // instead of staying pending.
    source.Cancel();
    ASSERT_TRUE(time_.RunUntilDone(load, 30));
    EXPECT_FALSE(load.Result());
    EXPECT_EQ(provider_.Files().ActiveCount(), 0u);
    // An entry left by the cancelled request would show here: this request has its own token and
    // has to load the file normally.
    EXPECT_TRUE(Load("file-only.png"));
}

// A catalogue whose image loads stay under way until the test finishes them.
class PendingCatalog final : public Engine::IAssetCatalog {
public:
    // Kept in the order the loads were asked for, so a test can finish one by its index.
    std::vector<std::shared_ptr<Engine::detail::AssetOperation>> loads;

    // Claims to have any key as a sprite, so a request goes on to LoadCore whatever its name is.
    std::vector<Engine::AssetLocation> Locate(std::string_view key) const override {
        return {{std::string(key), "Sprite", "images/x.png", {}}};
    }
    int UnloadUnusedAssets() override { return 0; }

protected:
    // Hands back an operation that is not finished and keeps a second reference to it. It
    // completes when the test calls Succeed on it.
    std::shared_ptr<Engine::detail::AssetOperation> LoadCore(std::string_view key,
                                                             const Engine::AssetType&) override {
        auto operation = std::make_shared<Engine::detail::AssetOperation>();
        operation->key = std::string(key);
        loads.push_back(operation);
        return operation;
    }
    std::vector<Engine::AssetLocation> LocateLabel(std::string_view,
                                                   const Engine::AssetType&) const override {
        return {};
    }
    std::shared_ptr<void> LoadBuiltInCore(std::string_view, const Engine::AssetType&) override {
        return nullptr;
    }
};

TEST_F(SpriteProviderTest, AFileThatWinsCancelsTheCatalogueLoadStillRunning) {
    const auto catalog = std::make_shared<PendingCatalog>();
    // Replaces the fixture's catalogue, whose loads would finish by themselves. The fixture's
    // destructor clears this one too.
    Engine::Assets::SetCatalog(catalog);
    WritePng(Worlds() / "map.png", 4);
    const auto sprite = Load("map.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture()->Width(), 4);
    time_.Frame();  // the cancelled catalogue load notices at its next test
    ASSERT_EQ(catalog->loads.size(), 1u);
    // The file won while the catalogue load was pending, so that load has to be released and its
    // entry dropped.
    EXPECT_TRUE(catalog->loads[0]->released);
    EXPECT_EQ(provider_.Catalog().ActiveCount(), 0u);

    // Without a file, a catalogue load that is still running is waited for, once per key.
    const auto first = provider_.LoadAsync("slow", {});
    const auto second = provider_.LoadAsync("slow", {});
    time_.Frames(3);
    // One load for map.png and one for slow: the two requests for slow share a single load, found
    // at index 1.
    ASSERT_EQ(catalog->loads.size(), 2u);
    EXPECT_FALSE(first.IsCompleted());
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->sprite = Engine::Sprite::Create(Engine::Texture2D::Create(8, 8));
    catalog->loads[1]->Succeed(asset);
    ASSERT_TRUE(time_.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));
    EXPECT_EQ(first.Result(), asset->sprite);
    EXPECT_EQ(second.Result(), asset->sprite);
}

}  // namespace
}  // namespace Vexo
