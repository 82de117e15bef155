/*
 * Checks how CatalogConfigProvider loads typed configs from a catalogue on disk, keeps them, and
 * reports failures. The fixture writes a small catalogue and its JSON files into a temporary
 * folder and makes it the global catalogue for one test. Tests then rewrite a file between two
 * loads, so that the value or the pointer they get back tells whether the provider read again or
 * answered from what it kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/FileAssetCatalog.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

// The class name doubles as the default key, so it has to match the key and type in the catalogue
// written by the fixture.
struct RateAppConfig {
    std::string URL;
    static constexpr auto Fields() { return std::make_tuple(Engine::Field("URL", &RateAppConfig::URL)); }
};

struct GridsConfig {
    int Count = 0;
    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Count", &GridsConfig::Count)); }
};

class ConfigProviderTest : public ::testing::Test {
protected:
    ConfigProviderTest() {
        // The third entry names no type and points at the same file as the first, which leaves its
        // type to be settled by the load.
        folder_.Write("catalog.json", R"({"assets":[
            {"key":"RateAppConfig","type":"RateAppConfig","file":"configs/RateAppConfig.json"},
            {"key":"GridsConfig","type":"GridsConfig","file":"configs/GridsConfig.json"},
            {"key":"Shared","file":"configs/RateAppConfig.json"}
        ]})");
        WriteRate("https://store/one");
        folder_.Write("configs/GridsConfig.json", R"({"Count":3})");
        // The catalogue is global, so the destructor takes it away again; otherwise later tests
        // would go on using one whose folder is gone.
        Engine::Assets::SetCatalog(std::make_shared<Engine::FileAssetCatalog>(folder_.Path()));
    }
    ~ConfigProviderTest() override { Engine::Assets::SetCatalog(nullptr); }

    void WriteRate(const std::string& url) {
        folder_.Write("configs/RateAppConfig.json", R"({"URL":")" + url + R"("})");
    }

    Testing::TempFolder folder_;
    CatalogConfigProvider provider_;
    IConfigProvider& configs_ = provider_;
};

TEST_F(ConfigProviderTest, LoadsOnceUnderTheClassName) {
    const auto first = configs_.LoadConfigAsync<RateAppConfig>().Result();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->URL, "https://store/one");
    // The file now differs from the loaded object, so a second read would show up. The comparisons
    // that follow are between pointers, not contents.
    WriteRate("https://store/two");
    EXPECT_EQ(configs_.LoadConfigAsync<RateAppConfig>().Result(), first);  // kept, not read again
    EXPECT_EQ(configs_.LoadConfigAsync<RateAppConfig>("RateAppConfig").Result(), first);

    // Without the cache the catalogue is asked again; it hands back the object it still holds
    // for the kept (never released) load, and that answer replaces the kept entry.
    const auto reloaded = configs_.LoadConfigAsync<RateAppConfig>("", false).Result();
    EXPECT_EQ(reloaded, first);
    EXPECT_EQ(configs_.LoadConfigAsync<RateAppConfig>().Result(), reloaded);
    EXPECT_EQ(configs_.LoadConfigAsync<GridsConfig>().Result()->Count, 3);
}

TEST_F(ConfigProviderTest, AnEntryOfAnotherTypeAnswersNone) {
    // The first load settles the key as a RateAppConfig. Asking for the same key as another type
    // gives null and does not throw, unlike a missing entry or broken JSON.
    ASSERT_TRUE(configs_.LoadConfigAsync<RateAppConfig>("Shared").Result());
    EXPECT_EQ(configs_.LoadConfigAsync<GridsConfig>("Shared").Result(), nullptr);
}

TEST_F(ConfigProviderTest, ACatalogueFailureFailsTheTask) {
    // A class with no entry in the catalogue, so the lookup under its name must fail.
    struct SoundLibrary {
        int Volume = 0;
        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("Volume", &SoundLibrary::Volume));
        }
    };
    const auto missing = configs_.LoadConfigAsync<SoundLibrary>();
    // The failure is stored in the task: StartAsync-style callers get a completed task back, and
    // the error is thrown only when Result() is read.
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_THROW(missing.Result(), Engine::AssetError);
    // Nothing is kept for a failed key: a later load tries the catalogue again.
    folder_.Write("configs/GridsConfig.json", "{broken");
    EXPECT_THROW(configs_.LoadConfigAsync<GridsConfig>("GridsConfig").Result(), Engine::AssetError);
    // With the file repaired the same key loads and gives 4, which it could not do if the failure
    // had been kept.
    folder_.Write("configs/GridsConfig.json", R"({"Count":4})");
    EXPECT_EQ(configs_.LoadConfigAsync<GridsConfig>().Result()->Count, 4);
}

}  // namespace
}  // namespace Vexo
