/*
 * Runs the rules, leave confirmation, rate prompt and cross-promotion popups through their
 * controllers or views, with sound and links going to recorders. A typical test starts a run, lets
 * the window slide in, taps a button by its scene path or cancels the token, then runs the task to
 * its end. It then checks the result, the stored state, the recorded links and that the popup has
 * left the scene. The fixture owns the services and the scene, and the controllers reach their
 * data through registered services and SharedData.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Configs/RateAppConfig.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Gameplay/Dialogs/RateAppController.h"
#include "game/Gameplay/Dialogs/RulesPopupController.h"
#include "game/Models/CrosspromoData.h"
#include "game/Startup.h"
#include "game/UI/Controllers/CrossPromoPopupController.h"
#include "game/UI/Controllers/GoBackConfirmationController.h"
#include "game/UI/Views/RulesPopupView.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "support/RecordingServices.h"
#include "support/RecordingUrlOpener.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / name;
}

// The popups around the settings overlay over the game's own templates and French texts,
// with a saved state and a URL opener that only records.
class NavigationPopupTest : public ::testing::Test {
protected:
    NavigationPopupTest() {
        // The template types are registered before any popup is spawned, as the templates are
        // built from them.
        Startup::RegisterTemplateTypes();
        states = services.RegisterStateProvider();
        services.configs->Add<RateAppConfig>("RateAppConfig",
                                             R"({"androidMarket": "market://details?id=example.vexo",
                                 "iosMarket": "itms-apps://apps.apple.com/app/id1"})");
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        // Loading a language is a task, so it is run here until the French texts are in. Text()
        // and the popups would otherwise have nothing to look up.
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(sound);
        Services::Register<Engine::IUrlOpener>(opener);
        localization = texts;
    }

    // Asks the same service instance the popups use, so the tests compare labels by key and keep
    // working when the French wording changes.
    std::string Text(std::string_view key) const { return localization->GetText(key); }

    // Frames enough for a popup's window to slide in or out.
    void Settle() { harness.Advance(1.0); }

    // Stricter than Find(): an object that exists but is hidden, itself or through a parent, does
    // not count. To check that a popup is gone, the tests use Find(), which also notices one left
    // behind hidden.
    bool Shows(std::string_view path) const {
        const auto* object = harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    std::shared_ptr<GameState> State() {
        auto load = states->LoadStateAsync();
        harness.Time().RunUntilDone(load, 10);
        // Valid only once the load has finished, which is why the task is run first.
        return load.Result();
    }

    // Members are built in this order and destroyed in reverse, so the scene and its views go down
    // while the services still exist. The recorders have their initial values before the
    // constructor body registers them.
    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<GameStateProvider> states;
    std::shared_ptr<LocalizationService> localization;
    std::shared_ptr<Testing::RecordingSoundSystem> sound = std::make_shared<Testing::RecordingSoundSystem>();
    std::shared_ptr<Testing::RecordingUrlOpener> opener = std::make_shared<Testing::RecordingUrlOpener>();
};

// --- rules ---------------------------------------------------------------------------------

class RulesTest : public NavigationPopupTest {
protected:
    // The index of the one slide shown, -1 when none or several are.
    int ShownSlide(const Slides& slides) const {
        int shown = -1;
        // Keeps the first active index and gives up at the second: off, on, off returns 1, while
        // off, on, on returns -1. A transition that left two slides visible therefore fails every
        // comparison with a real index.
        for (std::size_t i = 0; i < slides.slides.size(); ++i) {
            if (!slides.slides[i]->ActiveSelf()) continue;
            if (shown != -1) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }
    bool PrevShown(const Slides& slides) const { return slides.prev->Owner().ActiveSelf(); }
    std::string NextLabel(const Slides& slides) const { return slides.nextButtonText->GetText(); }
    bool TapNext() { return harness.Tap("RulesPopupView/Window/Next"); }
    bool TapPrev() { return harness.Tap("RulesPopupView/Window/Prev"); }
};

TEST_F(RulesTest, EachModeWalksItsRangeAndNextOnItsLastSlideEndsTheShow) {
    struct Case {
        SlidesShowMode mode;
        int first;
        int last;
    };
    // The ranges are inclusive. Step1 and Step2 split the six slides of All between them, 0 to 3
    // and 4 to 5.
    const Case cases[] = {
        {SlidesShowMode::All, 0, 5}, {SlidesShowMode::Step1, 0, 3}, {SlidesShowMode::Step2, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto view = harness.Spawn<RulesPopupView>();
        ASSERT_TRUE(view);
        Slides& slides = *view->slides;
        CancellationSource popup;
        // A single wait covers the whole walk, including the step back, so it also shows that no
        // earlier click ends the show.
        auto end = view->WaitForLastSlide(popup.Token());
        view->ShowWithMode(c.mode);
        Settle();
        EXPECT_EQ(ShownSlide(slides), c.first);
        EXPECT_FALSE(PrevShown(slides));
        EXPECT_EQ(NextLabel(slides), Text("UI_NEXT"));

        for (int index = c.first + 1; index <= c.last; ++index) {
            ASSERT_TRUE(TapNext());
            Settle();
            EXPECT_EQ(ShownSlide(slides), index);
            EXPECT_TRUE(PrevShown(slides));
            EXPECT_EQ(NextLabel(slides), Text(index == c.last ? "UI_QUIT" : "UI_NEXT"));
        }
        ASSERT_TRUE(TapPrev());
        Settle();
        EXPECT_EQ(ShownSlide(slides), c.last - 1);
        // On Step2 the step back lands on 4, which is also the first slide, so prev is hidden. On
        // All it lands on 4 with 0 as the first, so prev stays.
        EXPECT_EQ(PrevShown(slides), c.last - 1 > c.first);
        ASSERT_TRUE(TapNext());
        Settle();
        EXPECT_FALSE(end.IsCompleted());
        ASSERT_TRUE(TapNext());
        // Two frames are enough, as nothing slides here: the last slide stays in place and only
        // the task ends.
        harness.Frames(2);
        EXPECT_TRUE(end.IsCompletedSuccessfully()) << "next on the last slide ends the show";
        EXPECT_EQ(ShownSlide(slides), c.last);
        view->Dispose();
        harness.Frames(3);
    }
}

TEST_F(RulesTest, ARangeOfOneSlideKeepsTheNextLabelAndNextEndsIt) {
    auto view = harness.Spawn<RulesPopupView>();
    ASSERT_TRUE(view);
    Slides& slides = *view->slides;
    // Changes the slides of this view alone, and before ShowWithMode() reads the range. Both ends
    // now point at slide 4, so it is first and last at once.
    slides.firstSlideStep2 = slides.lastSlideStep2 = slides.slides[4];
    CancellationSource popup;
    auto end = view->WaitForLastSlide(popup.Token());
    view->ShowWithMode(SlidesShowMode::Step2);
    Settle();
    EXPECT_EQ(ShownSlide(slides), 4);
    EXPECT_FALSE(PrevShown(slides));
    EXPECT_EQ(NextLabel(slides), Text("UI_NEXT"));
    ASSERT_TRUE(TapNext());
    harness.Frames(2);
    EXPECT_TRUE(end.IsCompletedSuccessfully());
}

TEST_F(RulesTest, TheButtonsTakeNoClickUntilTheChangeOfSlideHasPlayed) {
    auto view = harness.Spawn<RulesPopupView>();
    ASSERT_TRUE(view);
    Slides& slides = *view->slides;
    view->ShowWithMode(SlidesShowMode::All);
    Settle();
    ASSERT_TRUE(TapNext());
    // Checked with no frame run since the tap, so the change of slide has only just begun.
    EXPECT_FALSE(PrevShown(slides)) << "prev shows once the old slide has left";
    // This second tap falls inside the transition, and its result is ignored. Had it counted, the
    // show would have settled on slide 2 instead of 1.
    TapNext();
    Settle();
    EXPECT_EQ(ShownSlide(slides), 1);
    ASSERT_TRUE(TapPrev());
    EXPECT_TRUE(PrevShown(slides)) << "prev goes once the transition has played";
    Settle();
    EXPECT_EQ(ShownSlide(slides), 0);
    EXPECT_FALSE(PrevShown(slides));
}

TEST_F(RulesTest, BackOrTheTokenEndsTheRunAndTakesTheViewAndTheCameraBlockDown) {
    auto& map = Engine::SceneObject::Create("Map");
    // The rules popup mutes the map's camera control, so the scene needs one for the effect to be
    // seen.
    auto& camera = map.AddComponent<MapCameraControl>();
    // The second pass also shows that the rules can be started again after a finished run.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "back");
        CancellationSource overlay;
        auto run = RulesPopupController::StartAsync(SlidesShowMode::Step1, overlay.Token());
        Settle();
        ASSERT_TRUE(Shows("RulesPopupView"));
        EXPECT_TRUE(camera.Mute()) << "the map takes no input under the rules";
        if (cancel) {
            overlay.Cancel();
        } else {
            ASSERT_TRUE(harness.Tap("RulesPopupView/Window/Back"));
        }
        ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
        // The run can end before the window has slid out, so time passes before the view is looked
        // for.
        Settle();
        EXPECT_FALSE(harness.Find("RulesPopupView"));
        EXPECT_FALSE(camera.Mute());
        // The controller can still be fetched after the run, but it no longer holds a view.
        EXPECT_FALSE(RulesPopupController::GetOrCreate().View());
    }
    map.Destroy();
}

TEST_F(RulesTest, TheRulesAsAPlayerSeesThem) {
    auto run = RulesPopupController::StartAsync(SlidesShowMode::All, {});
    Settle();
    ASSERT_TRUE(harness.SavePng(ScreenFile("rules-first-slide.png")));
    ASSERT_TRUE(TapNext());
    Settle();
    ASSERT_TRUE(harness.SavePng(ScreenFile("rules-second-slide.png")));
    // No button is tapped in this test, so the run is stopped by hand and finished before the
    // fixture goes away.
    RulesPopupController::Stop();
    harness.Time().RunUntilDone(run, 100);
}

// --- leave confirmation --------------------------------------------------------------------

TEST_F(NavigationPopupTest, TheLeaveConfirmationIsTrueOnlyWhenOkComesFirst) {
    struct Case {
        const char* tap;
        bool confirmed;
    };
    // The null entry stands for cancelling the caller's token. It must give a plain false, as Stay
    // and Close do, so a caller can read the result without first asking how the run ended.
    const Case cases[] = {{"QuitConfirmationPopup/Card/Ok", true},
                          {"QuitConfirmationPopup/Card/Stay", false},
                          {"QuitConfirmationPopup/Card/Close", false},
                          {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap ? c.tap : "cancelled");
        CancellationSource caller;
        auto run = ControllerRunner::StartAsync<GoBackConfirmationController, bool>(caller.Token());
        Settle();
        const auto* message = harness.Find("QuitConfirmationPopup/Card/Message");
        ASSERT_TRUE(message);
        EXPECT_EQ(message->GetComponent<Engine::Text>()->GetText(), Text("OPTIONS_CONFIRM"));
        if (c.tap) {
            ASSERT_TRUE(harness.Tap(c.tap));
        } else {
            caller.Cancel();
        }
        ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
        EXPECT_EQ(run.Result(), c.confirmed);
        Settle();
        EXPECT_FALSE(harness.Find("QuitConfirmationPopup")) << "the popup is taken down";
    }
}

TEST_F(NavigationPopupTest, TheLeaveConfirmationAsAPlayerSeesIt) {
    auto run = ControllerRunner::StartAsync<GoBackConfirmationController, bool>();
    Settle();
    ASSERT_TRUE(harness.SavePng(ScreenFile("leave-confirmation.png")));
    ASSERT_TRUE(harness.Tap("QuitConfirmationPopup/Card/Stay"));
    harness.Time().RunUntilDone(run, 100);
}

// --- rate app ------------------------------------------------------------------------------

TEST_F(NavigationPopupTest, RatingStoresTheAnswerBeforeTheStorePageOpens) {
    bool storedWhenOpened = false;
    // The stored text is read inside the opener's callback, at the very moment the page opens. A
    // check after the run would find the answer stored but could not tell which came first. The
    // captured local stays alive because the run ends within this test.
    opener->onOpen = [this, &storedWhenOpened](std::string_view) {
        storedWhenOpened = services.StoredText().find("\"WasShownRateApp\":true") != std::string::npos;
    };
    auto run = RateAppController::StartAsync();
    Settle();
    ASSERT_TRUE(harness.Tap("RateAppView/Card/Ok"));
    ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
    // The fixture's config holds a link for each platform. The Android one is expected, opened
    // exactly once.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"market://details?id=example.vexo"});
    EXPECT_TRUE(storedWhenOpened);
    EXPECT_TRUE(State()->WasShownRateApp);
    Settle();
    EXPECT_FALSE(harness.Find("RateAppView"));
}

TEST_F(NavigationPopupTest, ClosingOrLeavingTheRatePromptStoresAndOpensNothing) {
    // The cast gives the three entries one type. A bare nullptr has a type of its own, and the
    // list's element type could not be deduced.
    for (const char* tap :
         {"RateAppView/Card/Stay", "RateAppView/Card/Close", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(tap ? tap : "cancelled");
        CancellationSource map;
        auto run = RateAppController::StartAsync(map.Token());
        Settle();
        if (tap) {
            ASSERT_TRUE(harness.Tap(tap));
        } else {
            map.Cancel();
        }
        ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
        Settle();
        EXPECT_FALSE(harness.Find("RateAppView"));
    }
    // Looked at after all three passes with no clearing in between, so one request from any of
    // them would show. `asked` is checked because it is wider than what was opened.
    EXPECT_TRUE(opener->asked.empty());
    EXPECT_FALSE(State()->WasShownRateApp);
    // Reads the raw stored text as well, so a value that differed only in the loaded state would
    // not hide a write.
    EXPECT_EQ(services.StoredText().find("\"WasShownRateApp\":true"), std::string::npos);
}

TEST_F(NavigationPopupTest, TheRatePromptAsAPlayerSeesIt) {
    auto run = RateAppController::StartAsync();
    Settle();
    ASSERT_TRUE(harness.SavePng(ScreenFile("rate-app.png")));
    // Ends the prompt without an answer, then lets its task finish inside the test.
    RateAppController::Stop();
    harness.Time().RunUntilDone(run, 100);
}

// --- cross-promotion -----------------------------------------------------------------------

TEST_F(NavigationPopupTest, TheOffersLinkOpensOnlyWhenAllowedAndEitherButtonCloses) {
    struct Case {
        const char* url;
        const char* tap;
        bool opens;
    };
    // Web and market links pass, and the file, unknown and script schemes are refused. The last
    // case pairs an allowed link with Close, so it is the button and not the link that keeps it
    // shut.
    const Case cases[] = {
        {"https://vexo.example/autre-jeu", "CrossPromoView/Window/Go", true},
        {"market://details?id=example.other", "CrossPromoView/Window/Go", true},
        {"file:///etc/passwd", "CrossPromoView/Window/Go", false},
        {"vexo-other://open", "CrossPromoView/Window/Go", false},
        {"javascript:alert(1)", "CrossPromoView/Window/Go", false},
        {"https://vexo.example/autre-jeu", "CrossPromoView/Window/Close", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " " + c.tap);
        auto offer = std::make_shared<Crosspromo>();
        offer->is_active = true;
        offer->url = c.url;
        offer->text = "Essaie aussi notre autre jeu !";
        // The offer goes into the shared data before the run starts, because StartAsync() takes no
        // offer of its own.
        SharedData::Get<CrosspromoData>()->Crosspromo = offer;
        // One recorder serves all the cases. Without clearing it, the second case would count 2
        // opened links instead of 1.
        opener->opened.clear();
        opener->asked.clear();
        auto run = CrossPromoPopupController::StartAsync();
        Settle();
        ASSERT_TRUE(harness.Tap(c.tap));
        // The run has to end in every case: a refused link closes the popup just as an opened one
        // does.
        ASSERT_TRUE(harness.Time().RunUntilDone(run, 100)) << "the popup closes";
        EXPECT_EQ(opener->opened.size(), c.opens ? 1u : 0u);
        if (!c.opens) {
            EXPECT_TRUE(opener->asked.empty()) << "a refused link never reaches the opener";
        }
        Settle();
        EXPECT_FALSE(harness.Find("CrossPromoView"));
    }
}

}  // namespace
}  // namespace Vexo
