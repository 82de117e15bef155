/*
 * Opens tutorial overlays over a level screen and checks where their ring lies, whether a tap
 * reaches the button underneath, and what comes back when the catalogue has no overlay. An overlay
 * arrives as a task holding an optional DisposableAction: the tests pump the harness clock until
 * the task ends, find scene objects by path, then dispose the action to take the overlay down. The
 * top bar and the grid are spawned before the overlay, since the ring is measured against their
 * buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/Gameplay/Dialogs/TutorialModule.h"
#include "game/Startup.h"
#include "game/UI/TutorialViews/TutorialViews.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/TopView.h"
#include "support/LevelScreen.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "tutorial" / (name + ".png");
}

// A late, failed or cancelled task gives the same empty optional as an overlay that was not found,
// so callers assert has_value() before going on. The two extra frames run before anyone measures
// or captures the overlay.
std::optional<DisposableAction> Open(Testing::SceneHarness& harness,
                                     Task<std::optional<DisposableAction>> task) {
    if (!harness.Time().RunUntilDone(task, 30) || !task.IsCompletedSuccessfully()) return std::nullopt;
    harness.Frames(2);
    return task.Result();
}

// Each bonus overlay rings its own button of the top bar and lets the tap through to it.
TEST(TutorialOverlays, EachBonusOverlayPointsAtItsButtonAndTakesNoTap) {
    struct Case {
        BonusType bonus;
        const char* overlay;
        const char* button;
    };
    const Case cases[] = {
        {BonusType::Bomb, "TutorialBonusBombView", "TopView/Bar/Bomb/Button"},
        {BonusType::Letter, "TutorialBonusLetterView", "TopView/Bar/Letter/Button"},
        {BonusType::Definition, "TutorialBonusDefinitionView", "TopView/Bar/Definition/Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        Testing::LevelScreen screen;
        auto& harness = screen.Harness();
        auto top = screen.SpawnTopView();
        auto grid = screen.SpawnGridView();
        ASSERT_TRUE(top.Get() && grid.Get());
        top->SetLevelLabel(3);
        top->DisplayForStep1();
        auto overlay = Open(harness, TutorialModule::Bonus(c.bonus));
        ASSERT_TRUE(overlay.has_value());
        ASSERT_NE(harness.Find(c.overlay), nullptr);

        const auto* ring = harness.Find(std::string(c.overlay) + "/Ring");
        const auto* button = harness.Find(c.button);
        ASSERT_TRUE(ring && button);
        // Distance between the two centres: an offset of (1, 1) is about 1.41 and passes, while
        // (2, 0) fails because the bound is strict.
        const auto offset = harness.CentreOf(*ring) - harness.CentreOf(*button);
        EXPECT_LT(offset.Length(), 2.0f) << "the ring sits on the button";
        EXPECT_TRUE(harness.Tap(c.button)) << "the overlay lets the tap through";

        ASSERT_TRUE(harness.SavePng(ScreenFile(c.overlay)));
        overlay->Dispose();
        harness.Frames(2);
        EXPECT_EQ(harness.Find(c.overlay), nullptr);
    }
}

TEST(TutorialOverlays, TheFinishingMoveOverlayRingsTheVexoButton) {
    Testing::LevelScreen screen;
    auto& harness = screen.Harness();
    auto top = screen.SpawnTopView();
    auto grid = screen.SpawnGridView();
    ASSERT_TRUE(top.Get() && grid.Get());
    top->SetLevelLabel(2);
    top->DisplayForStep1();
    CancellationSource waiting;
    // The grid starts waiting for the press before the overlay opens, so the tap made through the
    // overlay has a pending task to complete.
    auto press = grid->OnVexoAsync(waiting.Token());
    harness.Frames(40);
    auto overlay = Open(harness, TutorialModule::Vexoer());
    ASSERT_TRUE(overlay.has_value());
    const auto* ring = harness.Find("TutorialVexoerView/Ring");
    ASSERT_TRUE(ring != nullptr && grid->vexo.Get() != nullptr);
    EXPECT_LT((harness.CentreOf(*ring) - harness.CentreOf(grid->vexo->Owner())).Length(), 2.0f);
    ASSERT_TRUE(harness.SavePng(ScreenFile("TutorialVexoerView")));
    EXPECT_TRUE(harness.Tap("GridView/Vexo"));
    harness.Frames(2);
    EXPECT_TRUE(press.IsCompletedSuccessfully()) << "the button under the overlay took the tap";
    overlay->Dispose();
}

// A level screen whose catalogue lacks the overlays still runs its lesson: no overlay, an
// error line, no throw.
TEST(TutorialOverlays, AMissingOverlayIsNone) {
    // Declared before the harness, so the folder is destroyed after the harness that reads from
    // it.
    Testing::TempFolder assets;
    // A well-formed catalogue with no entries: the lookup comes up empty, rather than the parsing
    // failing.
    assets.Write("catalog.json", R"({"assets": []})");
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, assets.Path()}};
    Startup::RegisterTemplateTypes();
    auto bomb = TutorialModule::Bonus(BonusType::Bomb);
    ASSERT_TRUE(harness.Time().RunUntilDone(bomb, 30));
    // Checked apart from the empty result, because Open() would hide a failed task behind the same
    // nullopt.
    ASSERT_TRUE(bomb.IsCompletedSuccessfully());
    EXPECT_FALSE(bomb.Result().has_value());
    auto vexoer = TutorialModule::Vexoer();
    ASSERT_TRUE(harness.Time().RunUntilDone(vexoer, 30));
    ASSERT_TRUE(vexoer.IsCompletedSuccessfully());
    EXPECT_FALSE(vexoer.Result().has_value());
}

}  // namespace
}  // namespace Vexo
