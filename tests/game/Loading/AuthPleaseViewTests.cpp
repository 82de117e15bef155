/*
 * Tests the popup view alone, without its controller: what each page shows, and which result each
 * button gives. Each case spawns a view, starts one of its two waiting calls, lets frames pass so
 * the page is up, taps a button and reads the finished task. The view is disposed at the end of
 * each case, and a task still waiting at that moment ends as canceled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Loading/AuthPleaseView.h"
#include "support/PopupScreen.h"

namespace Vexo {
namespace {

class AuthPleaseViewTest : public ::testing::Test {
protected:
    bool Shown(std::string_view path) const {
        auto* object = screen.harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    Testing::PopupScreen screen;
};

TEST_F(AuthPleaseViewTest, TheInvitationIsWordedForThePlatformAndAnyCloseButtonDeclines) {
    struct Case {
        const char* tap;
        bool yes;
    };
    for (const Case& c :
         {Case{"AuthPleaseView/Card/Ask/Yes", true}, Case{"AuthPleaseView/Card/Ask/Later", false},
          Case{"AuthPleaseView/Card/Close", false}}) {
        // Every case gets its own view, since a tap ends the wait that ShowAsync() began.
        auto view = screen.harness.Spawn<AuthPleaseView>();
        ASSERT_TRUE(view);
        auto answer = view->ShowAsync();
        screen.harness.Frames(20);
        EXPECT_TRUE(Shown("AuthPleaseView/Card/Ask/Description"));
        EXPECT_FALSE(Shown("AuthPleaseView/Card/Options"));
        EXPECT_EQ(view->description->GetText(), screen.Text("POPUP_AUTH_PLEASE_ANDROID"))
            << "the desktop words it as Android does";
        ASSERT_TRUE(screen.harness.Tap(c.tap));
        // One frame after the tap is all the answer may take; it does not wait for the view to be
        // disposed.
        screen.harness.Frames(1);
        ASSERT_TRUE(answer.IsCompletedSuccessfully()) << c.tap;
        EXPECT_EQ(answer.Result(), c.yes) << c.tap;
        view->Dispose();
        // Gives the old view time to go before the next one is spawned under the same name, so the
        // paths lead to the new one.
        screen.harness.Frames(30);
    }
}

TEST_F(AuthPleaseViewTest, TheChoiceGivesTheAccountsIndexOrNoneForAClose) {
    struct Case {
        const char* tap;
        // Facebook is 0 and Apple 1. No value means that the player closed the popup, which has to
        // stay distinct from index 0.
        std::optional<int> choice;
    };
    for (const Case& c :
         {Case{"AuthPleaseView/Card/Options/Facebook", 0}, Case{"AuthPleaseView/Card/Options/Apple", 1},
          Case{"AuthPleaseView/Card/Options/Later", std::nullopt},
          Case{"AuthPleaseView/Card/Close", std::nullopt}}) {
        auto view = screen.harness.Spawn<AuthPleaseView>();
        ASSERT_TRUE(view);
        auto choice = view->ShowAuthOptionsAsync();
        screen.harness.Frames(20);
        EXPECT_FALSE(Shown("AuthPleaseView/Card/Ask"));
        EXPECT_TRUE(Shown("AuthPleaseView/Card/Options/Facebook"));
        // An empty optional compares unequal to 1, so the picture is taken in the Apple case only,
        // and before the tap while the options are still up.
        if (c.choice == 1) {
            const std::string png = std::string(VEXO_SOURCE_DIR) + "/build/screens/auth-please-choice.png";
            ASSERT_TRUE(screen.harness.SavePng(png));
        }
        ASSERT_TRUE(screen.harness.Tap(c.tap));
        screen.harness.Frames(1);
        ASSERT_TRUE(choice.IsCompletedSuccessfully()) << c.tap;
        EXPECT_EQ(choice.Result(), c.choice) << c.tap;
        view->Dispose();
        screen.harness.Frames(30);
    }
}

// Disposes the view with no tap and no frame in between. The wait must end as canceled and not as
// a "no", so that a caller can tell a vanished popup from a declined one.
TEST_F(AuthPleaseViewTest, ItsWaitsEndWithTheView) {
    auto view = screen.harness.Spawn<AuthPleaseView>();
    ASSERT_TRUE(view);
    auto answer = view->ShowAsync();
    view->Dispose();
    screen.harness.Frames(30);
    EXPECT_TRUE(answer.IsCanceled()) << "nobody is left waiting on a popup that is gone";
}

}  // namespace
}  // namespace Vexo
