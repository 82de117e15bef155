/*
 * Checks the popups that close or interrupt a level: the result card, the game over popup, the
 * white fade, the host's speech and the error messages. Views are either spawned and driven
 * directly, to test texts, buttons and layout, or opened through their controllers, whose tasks
 * show when a popup ends. Time passes only when the harness advances it, so a test lets the
 * entrance animation or the next frame run before it taps, measures or saves a picture. A
 * controller's popup is expected to be gone from the scene two frames after its task ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "engine/scene/RectTransform.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Gameplay/Dialogs/FadeToWhiteController.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Startup.h"
#include "game/UI/Views/DialogViews.h"
#include "game/UI/Views/FadeToWhiteView.h"
#include "game/UI/Views/GameOverPopupView.h"
#include "game/UI/Views/LevelEndView.h"
#include "support/FrenchScreen.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

// The caller gives the file name with its extension.
std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / name;
}

// The popups over the game's own templates, French texts and art.
class PopupViewTest : public ::testing::Test, protected Testing::FrenchScreen {};

TEST_F(PopupViewTest, TheResultTextFollowsThePercentAndTheFinishingMove) {
    auto view = harness.Spawn<LevelEndView>();
    ASSERT_TRUE(view);
    harness.Advance(1.5);  // slid in, its stars popped
    struct Case {
        int percent;
        bool vexo;
        const char* key;
        bool withScore;
    };
    // The cases sit on the edges of the bands: 69 still takes the lowest text, 70 the next one,
    // and 100 its own. The finishing move changes the text only at 100 percent: 85 with it reads
    // like 70 without it. The lowest text carries no score.
    const Case cases[] = {
        {69, false, "POPUP_RESULT_50", false},  {70, false, "POPUP_RESULT_70", true},
        {100, false, "POPUP_RESULT_100", true}, {100, true, "POPUP_RESULT_100_VEXO", true},
        {85, true, "POPUP_RESULT_70", true},    {0, true, "POPUP_RESULT_50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        view->ShowDescription(c.percent, 1234, c.vexo);
        std::string expected = Text(c.key);
        // 10 is the length of "_VALSCORE_". A French text without the placeholder makes find
        // return npos and replace throw, which fails the test.
        if (c.withScore) expected.replace(expected.find("_VALSCORE_"), 10, "1234");
        EXPECT_EQ(view->description->GetText(), expected);
        // Not implied by the comparison above: if a text held the placeholder twice, both sides
        // could keep the second one and still be equal.
        EXPECT_EQ(view->description->GetText().find("_VALSCORE_"), std::string::npos);
    }
    view->ShowTitle(6);
    EXPECT_EQ(view->levelNum->GetText(), "Niveau 6");
}

TEST_F(PopupViewTest, ADefeatOffersReplayAndASmallQuitAVictoryALargeNextAndItsSound) {
    auto view = harness.Spawn<LevelEndView>();
    ASSERT_TRUE(view);
    harness.Advance(1.5);  // slid in, its stars popped
    auto* quit = view->quit->Owner().GetComponent<Engine::RectTransform>();
    // Copied by value before the buttons change, so it stays the reference size for both outcomes.
    const auto replaySize = view->replay->Owner().GetComponent<Engine::RectTransform>()->SizeDelta();

    // Defeat goes first, while the sound record is still empty; the victory sound could not be
    // told apart afterwards.
    view->SetButtons(true);
    EXPECT_TRUE(view->replay->Owner().ActiveSelf());
    EXPECT_EQ(quit->SizeDelta().x, replaySize.x);
    EXPECT_TRUE(view->textButtonQuit->Owner().ActiveSelf());
    EXPECT_FALSE(view->textButtonNext->Owner().ActiveSelf());
    EXPECT_TRUE(sound->calls.empty());

    view->SetButtons(false);
    EXPECT_FALSE(view->replay->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(quit->SizeDelta().x, replaySize.x * 1.4f);
    EXPECT_FLOAT_EQ(quit->SizeDelta().y, replaySize.y * 1.4f);
    EXPECT_FALSE(view->textButtonQuit->Owner().ActiveSelf());
    EXPECT_TRUE(view->textButtonNext->Owner().ActiveSelf());
    // The whole record is compared, so a second sound or a repeated one would fail too.
    EXPECT_EQ(sound->calls, std::vector<std::string>{"play victory"});

    for (int value = 0; value <= 3; ++value) {
        // Stars fill from the left: with 2, stars 0 and 1 are active and star 2 is not. Going
        // through 0 to 3 covers both the empty and the full row.
        view->ShowStars(value);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(view->stars[i]->ActiveSelf(), i < value) << value << " star " << i;
    }
}

// A won level shows no replay button. Without the friends ranking, the card ends under the
// sign-in offer as closely as a defeat's replay button follows it, rather than keeping the
// replay row as an empty band; its top does not move.
TEST_F(PopupViewTest, AWonLevelWithoutTheRankingEndsTheCardUnderTheSignInOffer) {
    auto view = harness.Spawn<LevelEndView>();
    ASSERT_TRUE(view && view->window);
    harness.Advance(1.5);  // slid in, its stars popped
    view->UpdateView({});
    ASSERT_TRUE(view->facebookDisconnected->ActiveSelf()) << "not signed in on the desktop";
    const auto rect = [](const Engine::SceneObject& object) {
        return object.GetRectTransform()->WorldRect();
    };
    const auto top = [](const Engine::Rect& r) { return r.y + r.height; };  // y grows upwards

    // The defeat layout is measured first and serves as the model. The frame after each switch
    // lets the layout settle before the rectangles are read.
    view->SetButtons(true);
    harness.Frames(1);
    const Engine::Rect offer = rect(*view->facebookDisconnected);
    const Engine::Rect defeatCard = rect(view->window->Owner());
    // The gap runs from the bottom edge of the offer to the top edge of the button: an offer at y
    // 500 over a button whose top is at 480 gives 20.
    const float underTheOffer = offer.y - top(rect(view->replay->Owner()));

    view->SetButtons(false);
    harness.Frames(1);
    const Engine::Rect card = rect(view->window->Owner());
    const Engine::Rect next = rect(view->quit->Owner());
    // The offer's rectangle still dates from the defeat layout, so the check also fails if the
    // offer and the button moved together.
    EXPECT_NEAR(offer.y - top(next), underTheOffer, 1.0f) << "the next button takes the replay row's place";
    EXPECT_FLOAT_EQ(top(card), top(defeatCard));
    EXPECT_LT(card.height, defeatCard.height);
    EXPECT_GT(next.y, card.y) << "the button stays on the card";

    // Going back proves that the shorter card is worked out from the outcome and does not shrink
    // further or stick.
    view->SetButtons(true);
    harness.Frames(1);
    EXPECT_EQ(rect(view->window->Owner()), defeatCard) << "a defeat has its full card again";
}

TEST_F(PopupViewTest, QuitAndCloseBothCloseAndTheSignInButtonShowsOnlyWhileAwaited) {
    auto view = harness.Spawn<LevelEndView>();
    ASSERT_TRUE(view);
    harness.Advance(1.5);  // slid in, its stars popped
    view->UpdateView({});
    EXPECT_TRUE(view->facebookDisconnected->ActiveSelf()) << "not signed in on the desktop";
    EXPECT_FALSE(view->facebookConnect->Owner().ActiveSelf());
    for (const char* button : {"LevelEndView/Window/Quit", "LevelEndView/Window/Close"}) {
        SCOPED_TRACE(button);
        // A new wait for each button, since the first tap already completes the earlier task. The
        // frame before the tap lets the wait take hold.
        auto closed = view->OnClose({});
        harness.Frames(1);
        ASSERT_TRUE(harness.Tap(button));
        harness.Frames(1);
        EXPECT_TRUE(closed.IsCompletedSuccessfully());
    }
    // The sign-in button lives as long as the wait for it: starting the wait shows the button, and
    // cancelling the token hides it and ends the task as cancelled.
    CancellationSource pass;
    auto signIn = view->OnFacebookConnect(pass.Token());
    harness.Frames(1);
    EXPECT_TRUE(view->facebookConnect->Owner().ActiveSelf());
    pass.Cancel();
    harness.Frames(1);
    EXPECT_TRUE(signIn.IsCanceled());
    EXPECT_FALSE(view->facebookConnect->Owner().ActiveSelf());
}

TEST_F(PopupViewTest, TheLevelEndAndGameOverPopupsAsAPlayerSeesThem) {
    auto view = harness.Spawn<LevelEndView>();
    ASSERT_TRUE(view);
    harness.Advance(1.5);  // slid in, its stars popped
    view->UpdateView({});
    view->ShowTitle(6);
    view->SetButtons(false);
    view->ShowStars(2);
    view->ShowDescription(85, 1250, false);
    CancellationSource popup;  // the sign-in offer shows while the popup waits for it
    auto signIn = view->OnFacebookConnect(popup.Token());
    ASSERT_TRUE(harness.SavePng(ScreenFile("level-end-victory.png")));
    view->SetButtons(true);
    view->ShowStars(0);
    view->ShowDescription(40, 300, false);
    ASSERT_TRUE(harness.SavePng(ScreenFile("level-end-defeat.png")));
    // The wait ends before its view is disposed, and the result card is gone before the next popup
    // is drawn, so it cannot show up in the game over picture.
    popup.Cancel();
    harness.Frames(1);
    view->Dispose();
    harness.Frames(2);

    ASSERT_TRUE(harness.Spawn<GameOverPopupView>());
    harness.Advance(0.5);
    ASSERT_TRUE(harness.SavePng(ScreenFile("game-over.png")));
}

TEST_F(PopupViewTest, TheWhiteFadeCoversTheScreenInItsSecondsAndNothingCancelsIt) {
    struct Case {
        const char* name;
        float seconds;
        double atLeast;
        double atMost;
    };
    // The upper bounds leave 0.15 s over the requested length for frame steps, as in 0.25 to 0.4.
    // Zero and NaN must both end almost at once; a NaN that reached the timing would fail
    // comparisons and might never finish.
    const Case cases[] = {
        {"a quarter second", 0.25f, 0.25, 0.4},
        {"half a second", 0.5f, 0.5, 0.65},
        {"no length", 0.0f, 0.0, 0.15},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0, 0.15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationSource leaving;
        // Time is read from the harness clock, not the wall clock, so a slow machine does not
        // change the result.
        const double start = harness.Time().Clock().Time();
        const auto fade = FadeToWhiteController::StartAsync(c.seconds, leaving.Token());
        // Cancelled right after the start, yet the fade must still complete successfully and last
        // its full length.
        leaving.Cancel();
        harness.Frames(1);
        // Only the fades with a real length are checked for a gradual start; the other two may
        // already be white after one frame.
        if (c.atLeast > 0.1) {
            harness.Render();
            EXPECT_LT(harness.PixelAt(270, 480).g, 0.9f) << "not white at once";
        }
        ASSERT_TRUE(harness.Time().RunUntilDone(fade, 60));
        EXPECT_TRUE(fade.IsCompletedSuccessfully());
        const double took = harness.Time().Clock().Time() - start;
        // The tiny allowance absorbs rounding from adding up frame times.
        EXPECT_GE(took + 1e-6, c.atLeast);
        EXPECT_LE(took, c.atMost);
        harness.Frames(2);
        EXPECT_EQ(harness.Find("FadeToWhiteView"), nullptr) << "the fader is taken down";
    }
}

TEST_F(PopupViewTest, TheHostSpeaksInHisBubbleAndOkIsTakenFromItsSkipDelayOn) {
    // The quotes in the message are there to be removed: the bubble shows Bienvenue without them.
    const auto speech = HostSpeechPopUpController::ShowAsync("\"Bienvenue\" dans le jeu !", {});
    // The host, his bubble and its OK have come in before the bubble can be skipped.
    harness.Advance(0.6);
    auto* object = harness.Find("HostSpeechPopupView");
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<HostSpeechPopupView>();
    EXPECT_EQ(view->message->GetText(), "Bienvenue dans le jeu !");
    ASSERT_TRUE(harness.SavePng(ScreenFile("host-speech.png")));
    // At 0.6 s the button is on screen and takes the tap, but the speech ignores it. After another
    // 0.1 s the clock is at about 0.7, past the 0.65 delay, and the same tap ends the speech.
    ASSERT_TRUE(harness.Tap("HostSpeechPopupView/Bubble/Ok"));
    harness.Advance(0.1);
    EXPECT_FALSE(speech.IsCompleted()) << "an OK before 0.65 s is not taken";
    ASSERT_TRUE(harness.Tap("HostSpeechPopupView/Bubble/Ok"));
    ASSERT_TRUE(harness.Time().RunUntilDone(speech, 60));
    harness.Frames(2);
    EXPECT_EQ(harness.Find("HostSpeechPopupView"), nullptr);
}

// While the host speaks his face moves: one face at a time, the others hidden.
TEST_F(PopupViewTest, TheHostsFacesTakeTurnsWhileHeSpeaks) {
    const auto speech = HostSpeechPopUpController::ShowAsync("Bonjour !", {});
    harness.Advance(0.6);
    auto* faces = harness.Find("HostSpeechPopupView/Host/Faces");
    ASSERT_NE(faces, nullptr);
    // Names are gathered over 90 frames because a single frame shows two faces at most, so only
    // the set can prove that they change.
    std::set<std::string> seen;
    for (int frame = 0; frame < 90; ++frame) {
        int shown = 0;
        for (const auto& face : faces->Children()) {
            if (face->ActiveSelf()) {
                ++shown;
                seen.insert(face->Name());
            }
        }
        EXPECT_LE(shown, 2) << "a face and the neutral face it falls back on";
        harness.Frames(1);
    }
    EXPECT_GE(seen.size(), 3u) << "the face changed";
    // No OK is tapped here, so the speech has to end by itself.
    ASSERT_TRUE(harness.Time().RunUntilDone(speech, 300));
}

TEST_F(PopupViewTest, AnErrorShowsItsTextAndEndsOnOkAndTheOfflineNoticeAsAPlayerSeesIt) {
    const auto error = ErrorsPopupController::StartAsync(ErrorType::ShopConnection, {});
    harness.Frames(3);
    auto* object = harness.Find("ErrorsPopupView");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<ErrorsPopupView>()->message->GetText(),
              Text("POPUP_ERROR_SHOP_CONNECTION"));
    ASSERT_TRUE(harness.SavePng(ScreenFile("error-popup.png")));
    ASSERT_TRUE(harness.Tap("ErrorsPopupView/Card/Ok"));
    ASSERT_TRUE(harness.Time().RunUntilDone(error, 30));
    harness.Frames(2);
    EXPECT_EQ(harness.Find("ErrorsPopupView"), nullptr);

    const auto none = ErrorsPopupController::StartAsync(ErrorType::Unknown, {});
    ASSERT_TRUE(harness.Time().RunUntilDone(none, 30)) << "a kind without a text shows nothing";

    // The notice is spawned directly and given its text by hand; no controller takes part.
    auto offline = harness.Spawn<OfflineView>();
    ASSERT_TRUE(offline);
    offline->SetText(Text("POPUP_SYNC_ERROR"));
    ASSERT_TRUE(harness.SavePng(ScreenFile("offline.png")));
}

TEST_F(PopupViewTest, EachErrorShowsItsOwnTextAndAnErrorWithoutOneShowsNothing) {
    struct Case {
        // A plain number, cast at the call, so the table can run from 0 to 9 and pin which value
        // goes with which text. Reordering the enum would break it.
        int type;
        const char* key;  // none: nothing is shown
    };
    const Case cases[] = {
        {0, nullptr},
        {1, "POPUP_ERROR_SHOP_CONNECTION"},
        {2, nullptr},
        {3, "POPUP_ERROR_SHOP_UNREACHABLE"},
        {4, "POPUP_NOCONNEXION_TITLE"},
        {5, "FACEBOOK_DIALOG_MESSAGE_REPLAY_LEVEL_CANCEL"},
        {6, "POPUP_ERROR_FACEBOOK"},
        {7, "POPUP_ERROR_ADS_NO_REACH"},
        {8, "POPUP_ERROR_INTERNET_GENERIC"},
        {9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto error = ErrorsPopupController::StartAsync(static_cast<ErrorType>(c.type), {});
        harness.Frames(3);
        if (c.key == nullptr) {
            // Nobody taps in this branch: a popup opened without a text would wait for OK and run
            // into the time limit.
            ASSERT_TRUE(harness.Time().RunUntilDone(error, 30)) << "ends by itself";
        } else {
            auto* object = harness.Find("ErrorsPopupView");
            ASSERT_NE(object, nullptr);
            // Needed because the next comparison looks the text up the same way: a key missing
            // from the language file could come back as itself on both sides and still match.
            EXPECT_NE(Text(c.key), c.key) << "the language file has the text";
            EXPECT_EQ(object->GetComponent<ErrorsPopupView>()->message->GetText(), Text(c.key));
            EXPECT_FALSE(error.IsCompleted()) << "waits for OK";
            ASSERT_TRUE(harness.Tap("ErrorsPopupView/Card/Ok"));
            ASSERT_TRUE(harness.Time().RunUntilDone(error, 30));
        }
        EXPECT_TRUE(error.IsCompletedSuccessfully());
        // Runs for both branches, so a popup left over from one case cannot be mistaken for that
        // of the next.
        harness.Frames(2);
        EXPECT_EQ(harness.Find("ErrorsPopupView"), nullptr);
    }
}

}  // namespace
}  // namespace Vexo
