/*
 * Checks that the game's clock can be replaced and restored, and that build type flags are turned
 * into text.
 */
#include <gtest/gtest.h>

#include "game/Configs/BuildTypeUtil.h"
#include "game/DateTimeUtil.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

TEST(DateTimeUtilTest, ReadsTheInstalledClockUntilReplaced) {
    // The start time is UTC. With two hours added, 23:00 on 28 February becomes 01:00 on 1 March,
    // so the offset has to carry over into the day and the month.
    Testing::VirtualTime time(Engine::DateTime::FromParts(2026, 2, 28, 23, 0, 0));
    time.Clock().SetLocalOffset(Engine::TimeSpan::FromHours(2));
    EXPECT_EQ(DateTimeUtil::Now(), Engine::DateTime::FromParts(2026, 3, 1, 1, 0, 0));

    struct Fixed : DateTimeUtil::IDateTimeProvider {
        Engine::DateTime Now() const override { return Engine::DateTime::FromParts(2030, 1, 1); }
        Engine::DateTime UtcNow() const override { return Engine::DateTime::FromParts(2030, 1, 1); }
    };
    DateTimeUtil::SetProvider(std::make_shared<Fixed>());
    EXPECT_EQ(DateTimeUtil::Now().Year(), 2030);
    // A null provider brings back the installed clock. The provider is static state, so leaving
    // Fixed in place would affect whatever reads the time next.
    DateTimeUtil::SetProvider(nullptr);
    EXPECT_EQ(DateTimeUtil::Now().Year(), 2026);
}

TEST(BuildTypeTest, ProductionBuildAndFlagNames) {
    // Evaluated while compiling, so a build of another type stops here before any test runs.
    static_assert(BuildTypeUtil::GetBuildType() == BuildType::Production);
    EXPECT_EQ(static_cast<int>(BuildTypeUtil::GetBuildType()), 8);
    EXPECT_EQ(ToString(BuildType::Production), "Production");
    EXPECT_EQ(ToString(BuildType::Editor | BuildType::Test), "Editor, Test");
    // A value with no flags set is printed as a number.
    EXPECT_EQ(ToString(static_cast<BuildType>(0)), "0");
    // 33 is 32 + 1 and is printed as one whole number, not as a partial list of names.
    EXPECT_EQ(ToString(static_cast<BuildType>(33)), "33");
    EXPECT_TRUE(HasFlag(BuildType::Internal | BuildType::FacebookReview, BuildType::FacebookReview));
}

}  // namespace
}  // namespace Vexo
