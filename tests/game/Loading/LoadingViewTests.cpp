/*
 * Drives the loading view frame by frame through its bar, its disposal and its failure message.
 * Reports set a target, the harness clock moves the bar toward it, and the tests read back both
 * the value and the slider that draws it. The failure test holds a task open until the retry
 * button is tapped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Loading/LoadingView.h"
#include "support/PopupScreen.h"

namespace Vexo {
namespace {

// The bar on the shipped template, one step of the table after another: what is reported,
// whether the start-up has ended (SpeedUp), how long the frames run, and where the bar is then.
TEST(LoadingViewBar, MovesTowardTheLastReportAtItsSpeedAndLandsExactly) {
    Testing::PopupScreen screen;
    auto view = screen.harness.Spawn<LoadingView>();
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->Speed(), 0.6f) << "Init starts at maxSpeed";
    view->SubscribeView();

    struct Step {
        float report;
        bool speedUp;
        double seconds;
        float bar;
        const char* why;
    };
    const Step steps[] = {
        {1.0f, false, 0.5, 0.3f, "0.6 a second while loading, even with everything reported"},
        {1.0f, false, 0.5, 0.6f, "no faster for a target far away"},
        {0.5f, false, 0.1, 0.54f, "a lower report moves the bar down"},
        {0.5f, false, 1.0, 0.5f, "and it lands exactly on the target"},
        {1.0f, true, 0.1, 0.8f, "3 a second once the start-up has ended"},
        {1.0f, true, 1.0, 1.0f, "lands exactly on 100 %"},
        {-2.0f, true, 1.0, 0.0f, "values out of range pin to the ends"},
        {std::nanf(""), true, 0.2, 0.0f, "NaN counts as nothing loaded"},
    };
    // The rows share one view, so each starts where the row before left the bar and their order
    // matters. From 0.6 with a target of 0.5, a tenth of a second at 0.6 a second gives 0.54;
    // later, from 0.5 at 3 a second, the same time gives 0.8.
    for (const auto& step : steps) {
        view->Report(step.report);
        // Nothing in the table slows the bar down again, so the rows at normal speed have to come
        // first.
        if (step.speedUp) view->SpeedUp();
        screen.harness.Advance(step.seconds);
        EXPECT_NEAR(view->Value(), step.bar, 0.0001f) << step.why;
        // The slider is drawn by its right anchor, which has to follow the value in step.
        EXPECT_FLOAT_EQ(view->slider->AnchorMax().x, view->Value()) << step.why;
    }
    view->Report(1.0f);
    screen.harness.Advance(1.0);
    EXPECT_EQ(view->Value(), 1.0f);
    EXPECT_TRUE(view->IsFilled());
    EXPECT_EQ(view->text->GetText(), "100 %");
    view->Report(0.999f);
    screen.harness.Frames(1);
    EXPECT_FALSE(view->IsFilled()) << "full means 1, not nearly 1";

    // Once disposed, reports change nothing on screen.
    view->Report(0.2f);
    screen.harness.Frames(1);
    const float shown = view->Value();
    // The raw pointer lets the late report reach the object whatever the handle reads after
    // Dispose; no frame runs between the two calls.
    LoadingView* disposed = view.Get();
    disposed->Dispose();
    disposed->Report(0.0f);  // the start-up still reporting while the view goes away
    screen.harness.Frames(1);
    // The handle may already be empty one frame after Dispose, so the value is compared just while
    // it still points to the view.
    if (view) {
        EXPECT_FLOAT_EQ(view->Value(), shown) << "the bar no longer follows";
    }
    screen.harness.Advance(1.0);
    EXPECT_FALSE(view) << "the view is gone, and nothing followed it";
}

TEST(LoadingViewBar, AFailureIsToldWithARetryButton) {
    Testing::PopupScreen screen;
    auto view = screen.harness.Spawn<LoadingView>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->message->Owner().ActiveInHierarchy()) << "no message while loading";
    EXPECT_FALSE(view->retryButton->Owner().ActiveInHierarchy());
    CancellationSource screenToken;
    auto failure = view->ShowFailureAsync(screenToken.Token());
    screen.harness.Frames(2);
    EXPECT_TRUE(view->message->Owner().ActiveInHierarchy());
    EXPECT_EQ(view->message->GetText(), "Le chargement a échoué.\nVérifie ta connexion, puis réessaie.");
    EXPECT_EQ(screen.Text("LOADING_RETRY"), "Réessayer");
    EXPECT_FALSE(failure.IsCompleted());
    ASSERT_TRUE(screen.harness.Tap("LoadingView/Retry"));
    screen.harness.Frames(1);
    // The token is not cancelled in this test, so a successful end can come from the tap but not
    // from a cancellation.
    EXPECT_TRUE(failure.IsCompletedSuccessfully()) << "the retry button ends the wait";
}

}  // namespace
}  // namespace Vexo
