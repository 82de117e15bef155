/*
 * Checks the limits BackendConfig places on an update, once from the asset in the assets folder
 * and once from inline JSON with edge values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/data/Json.h"
#include "game/Backend/BackendConfig.h"

namespace Vexo {
namespace {

TEST(BackendConfigTest, TheShippedCapsLoadByClassName) {
    Engine::FileAssetCatalog catalog{std::filesystem::path(VEXO_SOURCE_DIR) / "assets"};
    auto handle = catalog.LoadAssetAsync<BackendConfig>("BackendConfig");
    ASSERT_EQ(handle.Status(), Engine::AssetStatus::Succeeded);
    const auto config = handle.Result();
    ASSERT_TRUE(config);
    const UpdateCaps caps = config->GetUpdateCaps();
    // Generous: far above what a real update brings, so only a runaway archive meets them.
    EXPECT_GE(caps.Worlds, 1000u);
    // Tied to the world cap: 1000 worlds call for at least 20000 levels.
    EXPECT_GE(caps.Levels, 20 * caps.Worlds);
    EXPECT_GE(caps.Questions, 10000u);
}

// -1 must become 0, since a bare conversion to unsigned would turn it into a huge cap. Zero stays
// 0 and 5 stays 5.
TEST(BackendConfigTest, ANegativeCapAllowsNothing) {
    const auto config = Engine::Json::Deserialize<BackendConfig>(
        R"({"MaxUpdateWorlds": -1, "MaxUpdateLevels": 0, "MaxUpdateQuestions": 5})", true);
    const UpdateCaps caps = config.GetUpdateCaps();
    EXPECT_EQ(caps.Worlds, 0u);
    EXPECT_EQ(caps.Levels, 0u);
    EXPECT_EQ(caps.Questions, 5u);
}

}  // namespace
}  // namespace Vexo
