/*
 * Drives a CanvasEnableDisableHandler over popup objects in a freshly reset main scene and checks
 * the canvas switch, the object's own active flag and the state of the returned task. Animated
 * popups carry a scripted animation whose hide stays pending until a test finishes or fails it, so
 * the moments during a hide can be looked at one by one. Objects without a canvas go through the
 * fallback handler, or fail when there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"
#include "game/UI/CanvasEnableDisableHandler.h"
#include "game/ViewFixtures.h"

using namespace Vexo;
using namespace Vexo::Testing;
using Engine::SceneObject;

namespace {

// GoogleTest builds a new fixture for each test, so the handler and the animation pointer start
// afresh; the main scene is shared and has to be reset on both sides of a test.
class CanvasHandler : public ::testing::Test {
protected:
    void SetUp() override { Engine::SceneManager::Main().Reset(); }
    void TearDown() override { Engine::SceneManager::Main().Reset(); }

    // A popup root: a canvas (switched off) and, when asked, a scripted animation.
    SceneObject& Popup(bool animated) {
        auto& object = SceneObject::Create("Popup");
        // Off from the start, so a canvas that is on after Enable was switched by the handler.
        object.AddComponent<Engine::Canvas>().SetEnabled(false);
        // The pointer stays null for a popup without an animation; tests that read it must ask for
        // one.
        if (animated) animation = &object.AddComponent<ScriptedAnimation>();
        return object;
    }
    // Needs an object with a canvas, since the pointer is not checked.
    static bool CanvasOn(SceneObject& object) { return object.GetComponent<Engine::Canvas>()->Enabled(); }

    VirtualTime time;
    CanvasEnableDisableHandler handler{std::make_shared<SceneObjectEnableDisableHandler>()};
    ScriptedAnimation* animation = nullptr;
};

}  // namespace

TEST_F(CanvasHandler, WithoutAnAnimationBothSwitchAtOnce) {
    auto& popup = Popup(false);
    auto shown = handler.Enable(popup);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(CanvasOn(popup));
    auto hidden = handler.Disable(popup);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(CanvasOn(popup));
    EXPECT_TRUE(popup.ActiveSelf()) << "the handler switches the canvas only";
}

TEST_F(CanvasHandler, TheShowIsNotAwaitedAndTheHideIsAwaitedBeforeTheCanvasGoesOff) {
    auto& popup = Popup(true);
    auto shown = handler.Enable(popup);
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "Enable ends while the show plays";
    EXPECT_EQ(animation->shows, 1);
    EXPECT_FALSE(animation->show.IsCompleted());
    EXPECT_TRUE(CanvasOn(popup));

    auto hidden = handler.Disable(popup);
    EXPECT_FALSE(hidden.IsCompleted());
    // Frames alone must not end the hide; without them the check would cover only the moment of
    // the call.
    time.Frames(3);
    EXPECT_FALSE(hidden.IsCompleted());
    EXPECT_TRUE(CanvasOn(popup)) << "the canvas stays on while the hide plays";

    animation->FinishHide();
    // The test runs no frame after FinishHide, so Disable has to resume and switch the canvas off
    // within that call.
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(CanvasOn(popup));
}

TEST_F(CanvasHandler, SkipNextDisableSkipsOneHide) {
    auto& popup = Popup(true);
    (void)handler.Enable(popup);
    animation->SetSkipNextDisable(true);

    auto skipped = handler.Disable(popup);
    EXPECT_TRUE(skipped.IsCompletedSuccessfully());
    EXPECT_FALSE(CanvasOn(popup)) << "off at once";
    EXPECT_EQ(animation->hides, 0);
    EXPECT_FALSE(animation->SkipNextDisable()) << "the hide cleared the flag";

    (void)handler.Enable(popup);
    auto played = handler.Disable(popup);
    // One in total, because the skipped hide above left the count at 0.
    EXPECT_EQ(animation->hides, 1) << "the next hide plays again";
    EXPECT_FALSE(played.IsCompleted());
    animation->FinishHide();
    EXPECT_TRUE(played.IsCompleted());
}

TEST_F(CanvasHandler, SkipDisableAnimationIsAOneShotRead) {
    // Needs neither scene nor handler: the first read returns the flag and clears it, so the
    // second finds false.
    ScriptedAnimation probe;
    probe.SetSkipNextDisable(true);
    EXPECT_TRUE(probe.SkipDisableAnimation());
    EXPECT_FALSE(probe.SkipDisableAnimation());
}

// Fault mended: a hide that ended after a new show used to switch the canvas off under the
// re-shown view.
TEST_F(CanvasHandler, AShowDuringARunningHideWins) {
    auto& popup = Popup(true);
    (void)handler.Enable(popup);
    // Still pending when the next Enable comes, which is the overlap under test.
    auto hidden = handler.Disable(popup);
    (void)handler.Enable(popup);
    EXPECT_EQ(animation->shows, 2) << "a show on a shown canvas starts the show again";
    animation->FinishHide();
    // The overtaken Disable still ends as a success, not as cancelled or failed; it just leaves
    // the canvas alone.
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_TRUE(CanvasOn(popup));
}

TEST_F(CanvasHandler, AFailingHideFailsDisableAndLeavesTheCanvasOn) {
    auto& popup = Popup(true);
    (void)handler.Enable(popup);
    auto hidden = handler.Disable(popup);
    // The error passes from the awaited hide into Disable's own task, and the canvas switch that
    // follows a finished hide is not reached.
    animation->hide.TrySetException(std::make_exception_ptr(std::runtime_error("tween lost")));
    EXPECT_TRUE(hidden.IsFaulted());
    EXPECT_TRUE(CanvasOn(popup));
}

TEST_F(CanvasHandler, ObjectsWithoutACanvasGoToTheFallback) {
    auto& plain = SceneObject::Create("Plain");
    (void)handler.Disable(plain);
    // Disable goes first because a new object is active, so a change can be seen in both
    // directions.
    EXPECT_FALSE(plain.ActiveSelf());
    (void)handler.Enable(plain);
    EXPECT_TRUE(plain.ActiveSelf());
}

TEST_F(CanvasHandler, WithoutACanvasOrAFallbackBothFailNamingTheObject) {
    CanvasEnableDisableHandler alone;
    auto& plain = SceneObject::Create("Plain");
    // Both calls run while the table is built; their errors are held in the tasks rather than
    // thrown here, so the loop can read them in turn.
    const struct {
        Task<void> task;
        const char* message;
    } cases[] = {
        {alone.Enable(plain),
         "[CanvasEnableDisableHandler] Failed to apply Vexo.UI.CanvasEnableDisableHandler and no fallback "
         "handler was "
         "set --- Plain cannot be enabled."},
        {alone.Disable(plain),
         "[CanvasEnableDisableHandler] Failed to apply Vexo.UI.CanvasEnableDisableHandler and no fallback "
         "handler was "
         "set --- Plain cannot be disabled."},
    };
    for (const auto& c : cases) {
        // Asserted before Result, which rethrows the stored error and so gives access to its text.
        ASSERT_TRUE(c.task.IsFaulted());
        try {
            c.task.Result();
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_TRUE(plain.ActiveSelf()) << "nothing was switched";
}
