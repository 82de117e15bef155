/*
 * Puts the loading overlay over a screen that takes taps and checks that the cover blocks them,
 * that its logo turns with the harness clock and that the screen goes dark near its edge. The tap
 * before the overlay is spawned proves that the target works, so the refused tap afterwards can be
 * put down to the cover.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/Loading/LoadingOverlay.h"
#include "game/Loading/LogoView.h"
#include "game/Startup.h"
#include "support/SceneHarness.h"

namespace Vexo {
namespace {

TEST(LoadingOverlayTest, CoversTheScreenTakesEveryTapAndTurnsItsLogo) {
    Testing::SceneHarness harness(Testing::SceneHarness::Options{540, 960, {}});
    Startup::RegisterTemplateTypes();
    ASSERT_TRUE(harness.Spawn<LogoView>());
    ASSERT_TRUE(harness.Tap("LogoView/Stage")) << "the screen beneath takes taps on its own";

    auto overlay = harness.Spawn<LoadingOverlay>();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(harness.Tap("LogoView/Stage")) << "the cover lies on top";

    auto* logo = harness.Find("LoadingOverlay/Logo");
    ASSERT_NE(logo, nullptr);
    const float before = logo->GetTransform().LocalAngle();
    harness.Advance(0.375);  // a quarter turn
    // The remainder folds the difference into -180 to 180, so a turn across the 360 degree seam
    // still reads right: from 350 to 80 is -270, which becomes 90.
    const float turned = std::remainder(logo->GetTransform().LocalAngle() - before, 360.0f);
    EXPECT_NEAR(std::abs(turned), 90.0f, 10.0f);

    ASSERT_TRUE(harness.SavePng(std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" /
                                "loading-overlay.png"));
    // The middle of the screen is the logo's face, its edge the dimmed screen beneath.
    const auto corner = harness.PixelAt(10, 10);
    EXPECT_LT(corner.r, 0.3f);
    EXPECT_LT(corner.g, 0.3f);
}

}  // namespace
}  // namespace Vexo
