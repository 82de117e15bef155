/*
 * Checks how a device is described to the backend: phone or tablet, platform name, and the ids
 * used for the backend and for ads. The id test works inside temporary data folders and then
 * installs a broken native bridge, which is shared by the whole process and so is taken out again
 * at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/IDeviceIdentity.h"
#include "engine/platform/Paths.h"
#include "game/Backend/DeviceIdUtil.h"
#include "game/Backend/DeviceInfo.h"
#include "game/Backend/PlatformUtil.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

TEST(DeviceInfoTest, ScreensOfAspectTwoOrLongerArePhonesWhateverTheirSize) {
    struct Case {
        int width, height;
        float dpi, diagonal;
        DeviceType type;
    };
    // 1536 by 2048 has a diagonal of 2560 pixels, and 2560 / 264 gives 9.70 inches. Its aspect is
    // 1.33, so size decides: tablet. 1440 by 3200 has aspect 2.22 and stays a phone even at 35
    // inches.
    const std::vector<Case> cases = {
        {1080, 1920, 400.0f, 5.51f, DeviceType::Phone},
        {1536, 2048, 264.0f, 9.70f, DeviceType::Tablet},
        {1440, 3200, 200.0f, 17.55f, DeviceType::Phone},
        {1440, 3200, 100.0f, 35.10f, DeviceType::Phone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(DeviceInfo::DiagonalInches(c.width, c.height, c.dpi), c.diagonal, 0.01f);
        EXPECT_EQ(DeviceInfo::TypeOf(c.width, c.height, c.dpi), c.type);
    }
    // An unknown dpi gives an infinite diagonal: a square screen is then a tablet.
    EXPECT_TRUE(std::isinf(DeviceInfo::DiagonalInches(1000, 1000, 0.0f)));
    EXPECT_EQ(DeviceInfo::TypeOf(1000, 1000, 0.0f), DeviceType::Tablet);
    // With no size and no dpi the answer is a phone, unlike the square screen above.
    EXPECT_EQ(DeviceInfo::TypeOf(0, 0, 0.0f), DeviceType::Phone);
}

TEST(PlatformUtilTest, EveryPlatformButTheIPhoneIsAndroidAndTheOverrideNeedsTheEditor) {
    EXPECT_EQ(PlatformUtil::GetPlatform(), "android");
    PlatformUtil::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_FALSE(PlatformUtil::ApplyOverride());
    EXPECT_EQ(PlatformUtil::GetPlatform(), "android");
}

// Only the Android id throws; the other id still works, so the fallback has something to return.
class BrokenBridge final : public Engine::IDeviceIdentity {
public:
    std::string AndroidId() override { throw std::runtime_error("no bridge"); }
    std::string UniqueIdentifier() override { return "unique-0a"; }
};

TEST(DeviceIdentityTest, TheDesktopKeepsOneRandomIdAndABrokenBridgeFallsBackLoudly) {
    Testing::TempFolder folder(true);
    const std::string id = DeviceIdUtil::GetDeviceIdForBackend();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceIdUtil::GetDeviceIdForBackend(), id) << "kept in the persistent-data folder";
    EXPECT_EQ(Testing::TempFolder::Read(Engine::Paths::PersistentDataPath() / "device-id"), id);
    {
        Testing::TempFolder other(true);
        EXPECT_NE(DeviceIdUtil::GetDeviceIdForBackend(), id) << "another device";
    }
    // The stored text is 9 characters long, so an answer of 32 shows that it was not handed out as
    // the id.
    Testing::TempFolder damaged(true);
    damaged.Write("data/device-id", "not an id");
    EXPECT_EQ(DeviceIdUtil::GetDeviceIdForBackend().size(), 32u);

    Engine::IDeviceIdentity::Install(std::make_shared<BrokenBridge>());
    Engine::LogCapture log;
    EXPECT_EQ(DeviceIdUtil::GetDeviceIdForBackend(), "unique-0a");
    EXPECT_EQ(DeviceIdUtil::GetRawAndroidDeviceId(), "unique-0a");
    // Two calls, two log lines: each one asked the bridge again. The count is taken before the ads
    // id is requested, which could add another.
    EXPECT_EQ(log.Count("Failed to get ANDROID_ID string from native, error: no bridge"), 2u)
        << "nothing is cached";
    EXPECT_EQ(DeviceIdUtil::GetDeviceIdForAds(), "UNIQUE-0A");
    // Without this, later tests in the same process would still meet the broken bridge.
    Engine::IDeviceIdentity::Install(nullptr);
}

}  // namespace
}  // namespace Vexo
