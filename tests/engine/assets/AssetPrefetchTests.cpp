// Sprites prepared on worker threads ahead of their load: the load must answer exactly what it
// answers without the hint, whatever happened to the file or the worker meanwhile.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/log/Log.h"
#include "engine/resources/Texture2D.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateLoader.h"
#include "support/TempFolder.h"

namespace Vexo::Engine {
namespace {

using Testing::TempFolder;

const std::filesystem::path Shipped = std::filesystem::path(VEXO_SOURCE_DIR) / "assets";

constexpr const char* Square = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
  <defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#2B1B5E"/>
  <stop offset="1" stop-color="#FFD23F" stop-opacity="0.5"/></linearGradient></defs>
  <rect x="2.5" y="3.3" width="33" height="21" rx="6" fill="url(#g)"/>
  <circle cx="20" cy="15" r="7.7" fill="#fff" stroke="#2B1B5E" stroke-width="1.5"/></svg>)svg";

// A catalogue folder with shipped art (the boot's heaviest), hand-written SVG, a PNG, an SVG
// that does not begin with '<' (left to the usual loader) and files that are no image.
class PrefetchFolder {
public:
    PrefetchFolder() {
        folder_.Write("catalog.json", R"({"assets":[
            {"key":"stage","type":"Sprite","file":"stage.svg"},
            {"key":"logo","type":"Sprite","file":"logo.svg"},
            {"key":"play","type":"Sprite","file":"play.svg"},
            {"key":"square","type":"Sprite","file":"square.svg"},
            {"key":"spaced","type":"Sprite","file":"spaced.svg"},
            {"key":"portrait","type":"Sprite","file":"portrait.png"},
            {"key":"broken","type":"Sprite","file":"broken.svg"},
            {"key":"text","type":"Sprite","file":"text.txt"},
            {"key":"config","type":"TextAsset","file":"text.txt"}
        ]})");
        Copy("sprites/loading/stage.svg", "stage.svg");
        Copy("sprites/loading/logo.svg", "logo.svg");
        Copy("sprites/menu/play-button.svg", "play.svg");
        Copy("builtin/portrait.png", "portrait.png");
        folder_.Write("square.svg", Square);
        folder_.Write("spaced.svg", std::string("\n  ") + Square);
        // XML that holds no picture. (An <svg> of no size would do as well, but the system's
        // SVG loader leaks its parse of one.)
        folder_.Write("broken.svg", "<?xml version=\"1.0\"?><nothing/>");
        folder_.Write("text.txt", "not a picture");
    }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    void Write(std::string_view file, std::string_view content) const { folder_.Write(file, content); }

private:
    void Copy(const char* shipped, const char* to) const {
        std::filesystem::copy_file(Shipped / shipped, folder_ / to);
    }

    TempFolder folder_;
};

// The pixels, size and name of a loaded sprite, or "" when the load failed.
std::string Picture(IAssetCatalog& catalog, const std::string& key) {
    auto handle = catalog.LoadAssetAsync<SpriteAsset>(key);
    const auto asset = handle.Result();
    handle.Release();
    if (!asset) return "";
    const auto& texture = *asset->sprite->Texture();
    const SDL_Surface* surface = texture.Surface();
    std::string bytes = std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) + " " +
                        std::to_string(surface->format->format) + " " + asset->sprite->Name() + " " +
                        std::filesystem::path(texture.Name()).filename().string() + "\n";
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        bytes.append(row, static_cast<std::size_t>(surface->w) * 4);
    }
    return bytes;
}

TEST(AssetPrefetch, PreparedSpritesAreTheSerialLoadsPixelForPixel) {
    const PrefetchFolder folder;
    const std::vector<std::string> keys = {"stage", "logo", "play", "square", "spaced", "portrait"};
    FileAssetCatalog serial(folder.Path());
    FileAssetCatalog prefetched(folder.Path());
    prefetched.Prefetch<SpriteAsset>(keys);
    EXPECT_EQ(prefetched.PreparedCount(), keys.size());
    for (const auto& key : keys) {
        const std::string expected = Picture(serial, key);
        ASSERT_FALSE(expected.empty()) << key;
        EXPECT_TRUE(Picture(prefetched, key) == expected) << key << " differs from its serial load";
    }
    EXPECT_EQ(prefetched.PreparedCount(), 0u) << "every load took its preparation";
}

TEST(AssetPrefetch, FilesThatDoNotDecodeFailAsTheyDoWithoutThePrefetch) {
    const PrefetchFolder folder;
    for (const char* key : {"broken", "text"}) {
        LogCapture serialLog;
        FileAssetCatalog serial(folder.Path());
        EXPECT_EQ(serial.LoadAssetAsync<SpriteAsset>(key).Status(), AssetStatus::Failed) << key;

        LogCapture log;
        FileAssetCatalog prefetched(folder.Path());
        prefetched.Prefetch<SpriteAsset>({key});
        EXPECT_EQ(prefetched.LoadAssetAsync<SpriteAsset>(key).Status(), AssetStatus::Failed) << key;
        ASSERT_EQ(log.Records().size(), serialLog.Records().size()) << key;
        for (std::size_t i = 0; i < log.Records().size(); ++i)
            EXPECT_EQ(log.Records()[i].text, serialLog.Records()[i].text) << key;
    }
}

TEST(AssetPrefetch, AFileRewrittenAfterItsPrefetchLoadsAsItIsNow) {
    const PrefetchFolder folder;
    FileAssetCatalog catalog(folder.Path());
    catalog.Prefetch<SpriteAsset>({"square", "logo"});
    // The square, tiny and first in line, is rasterised by the time the logo is.
    EXPECT_FALSE(Picture(catalog, "logo").empty());
    // Longer, so that the file's stamp changes whatever the clock's grain.
    const std::string replaced = std::string(Square).replace(std::strlen("<svg "), 0, "id=\"again\" ") +
                                 "<!-- the same square drawn wider -->";
    folder.Write("square.svg",
                 std::string(replaced).replace(replaced.find("width=\"40\""), 10, "width=\"60\""));

    const std::string now = Picture(catalog, "square");
    FileAssetCatalog fresh(folder.Path());
    EXPECT_TRUE(now == Picture(fresh, "square"));
    EXPECT_EQ(now.substr(0, now.find(' ')), "60x30");
}

// A picture type whose worker half throws: the load logs it and decodes on its own thread.
struct Flaky {
    static constexpr std::string_view AssetTypeName = "Flaky";
    static inline int decodes = 0;
    std::string text;
    static std::shared_ptr<Flaky> FromAssetFile(const AssetFile& file) {
        ++decodes;
        return std::make_shared<Flaky>(Flaky{file.ReadText()});
    }
    static std::shared_ptr<void> PrepareOffThread(const AssetFile&) {
        throw std::runtime_error("out of memory");
    }
    static std::shared_ptr<Flaky> FromPrepared(const AssetFile& file, std::shared_ptr<void>) {
        return FromAssetFile(file);
    }
    std::size_t MemoryBytes() const { return text.size(); }
};

TEST(AssetPrefetch, AWorkersFailureIsLoggedAndTheLoadDecodesAsUsual) {
    TempFolder folder;
    folder.Write("catalog.json", R"({"assets":[{"key":"f","type":"Flaky","file":"f.txt"}]})");
    folder.Write("f.txt", "flaky");
    FileAssetCatalog catalog(folder.Path());
    LogCapture log;
    Flaky::decodes = 0;
    catalog.Prefetch<Flaky>({"f"});
    auto handle = catalog.LoadAssetAsync<Flaky>("f");
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Result()->text, "flaky");
    EXPECT_EQ(Flaky::decodes, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Preparing 'f' on a worker thread failed: out of memory; decoding it here"));
}

TEST(AssetPrefetch, OnlyAssetsNotAtHandArePreparedAndUnclaimedOnesGoWithTheUnused) {
    const PrefetchFolder folder;
    FileAssetCatalog catalog(folder.Path());
    auto held = catalog.LoadAssetAsync<SpriteAsset>("square");
    const auto square = held.Result();
    // Held, unknown, of another type, or not something that prepares off the thread.
    catalog.Prefetch<SpriteAsset>({"square", "nope", "config"});
    catalog.Prefetch<TextAsset>({"config"});
    EXPECT_EQ(catalog.PreparedCount(), 0u);

    // Released and kept: the load answers the kept object, nothing is rasterised again.
    held.Release();
    catalog.Prefetch<SpriteAsset>({"square", "square"});
    EXPECT_EQ(catalog.PreparedCount(), 0u);
    auto again = catalog.LoadAssetAsync<SpriteAsset>("square");
    EXPECT_EQ(again.Result(), square);

    // Prepared twice over counts once; what no load takes goes with the unused assets.
    catalog.Prefetch<SpriteAsset>({"logo", "play", "logo"});
    EXPECT_EQ(catalog.PreparedCount(), 2u);
    catalog.UnloadUnusedAssets();
    EXPECT_EQ(catalog.PreparedCount(), 0u);
    EXPECT_FALSE(Picture(catalog, "logo").empty());

    // A catalogue that goes while its workers run leaves nothing behind (the sanitizers check).
    auto leaving = std::make_unique<FileAssetCatalog>(folder.Path());
    leaving->Prefetch<SpriteAsset>({"stage", "logo", "play"});
    EXPECT_EQ(leaving->PreparedCount(), 3u);
    leaving.reset();
}

// A template names its sprites before its objects are built: all of them are being prepared
// when the build begins, even those it never reaches.
struct PrefetchedTemplate : ::testing::Test {
    PrefetchedTemplate() { Assets::SetCatalog(catalog); }
    ~PrefetchedTemplate() override { Assets::SetCatalog(nullptr); }
    PrefetchFolder folder;
    std::shared_ptr<FileAssetCatalog> catalog = std::make_shared<FileAssetCatalog>(folder.Path());
};

TEST_F(PrefetchedTemplate, ItsSpritesArePreparedBeforeItsObjectsAreBuilt) {
    const auto root =
        TemplateLoader::Load("Stage", R"({"components": [{"type": "Image", "sprite": {"asset": "square"}}],
      "children": [{"name": "Logo", "components": [{"type": "Image", "sprite": {"asset": "logo"}}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(catalog->PreparedCount(), 0u) << "both were taken by the build";

    EXPECT_THROW(TemplateLoader::Load("Broken", R"({"components": [{"type": "NoSuchComponent"}],
      "children": [{"name": "Later", "components": [{"type": "Image", "sprite": {"asset": "play"}}]},
                   {"name": "Again", "components": [{"type": "Image", "sprite": {"asset": "play"}}]}]})"),
                 TemplateError);
    EXPECT_EQ(catalog->PreparedCount(), 1u) << "play, once, though the build failed before it";
}

}  // namespace
}  // namespace Vexo::Engine
