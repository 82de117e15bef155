/*
 * Plays the show and hide animations of the game's canvases on a virtual clock and samples
 * positions, scales, colours and input flags at chosen times. A test builds a popup through the
 * fixture helpers, calls AfterCanvasEnabled or BeforeCanvasDisabled, reads what was set at once,
 * then advances time and compares with the engine's easing curves. The returned tasks tell when an
 * animation has ended, been cancelled or failed. A table-driven test covers what a hide does to a
 * show still running. Tests that loop over cases reset the scene, forget the cached popup and
 * start a new clock before they build the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/Animation/Canvases/AnimationCanvasFadeToWhite.h"
#include "game/UI/Animation/Canvases/AnimationCanvasLetterSelectView.h"
#include "game/UI/Animation/Canvases/AnimationCanvasMainMenu.h"
#include "game/UI/Animation/Canvases/AnimationCanvasOverlaySettings.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupAchievements.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupBonusForAds.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupChestCollect.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupEndLevel.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupHostSpeech.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupKeyboard.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupNoMoreQuestions.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupNotEnoughQuestions.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupQuestion.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupRules.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupShop.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupStartLevel.h"
#include "game/UI/Animation/Canvases/AnimationCanvasStep2Timeout.h"
#include "game/UI/AnimationFixture.h"
#include "game/UI/Views/FadeToWhiteView.h"

namespace Vexo {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// A host animation that counts its plays and stops.
class CountingAnimation : public Engine::TemplateComponent<CountingAnimation, ScriptableAnimation> {
public:
    static constexpr std::string_view Name = "CountingAnimation";
    int plays = 0;
    int stops = 0;
    // True while there are more plays than stops, so a second Play before a Stop needs two stops
    // to bring it back to false.
    bool Playing() const { return plays > stops; }
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};

// Expected values come from the engine's own curves, so these tests check times, start and end
// places and the choice of ease rather than the formula. At half time OutQuad gives 0.75 and
// InQuad 0.25, which is how a mix-up of the two shows.
float OutQuad(float t) {
    return Engine::Evaluate(Ease::OutQuad, t);
}
float InQuad(float t) {
    return Engine::Evaluate(Ease::InQuad, t);
}
float OutBack(float t) {
    return Engine::Evaluate(Ease::OutBack, t);
}
float InBack(float t) {
    return Engine::Evaluate(Ease::InBack, t);
}

// Builds one popup object per test, with its elements as children. The helpers fill in what the
// components need; a test then sets the places and times it samples.
class CanvasAnimationTest : public Testing::AnimationFixture {
protected:
    // Created on first use and cached, so components added through it and elements made by Element
    // end up on the same popup. After a scene reset popup_ has to be set to null first, or this
    // answers with an object of the old scene.
    Engine::SceneObject& Popup() {
        if (popup_ == nullptr) popup_ = &Make("Popup");
        return *popup_;
    }
    Engine::RectTransform& Element(const std::string& name) { return Rect(Make(name, &Popup())); }

    // Fills the host block: host and bubble elements and a counting host animation.
    CountingAnimation& FillHost(HostCanvasAnimation& popup) {
        auto& host = Element("Host");
        popup.hostRoot = &host;
        popup.speechRoot = &Element("Speech");
        // The counter sits on the host element's own object and is returned, so that a test can
        // check when the host starts and stops.
        auto& animation = host.Owner().AddComponent<CountingAnimation>();
        popup.hostAnimation = &animation;
        // The bubble's 0.6 outlasts the host's 0.4, so a step that waits for both starts at 0.6.
        // With equal times a popup that waited for the wrong one would go unnoticed.
        popup.timeToShowHost = 0.4f;
        popup.timeToHideHost = 0.3f;
        popup.positionShownSpeech = {0.0f, 100.0f};
        popup.positionHiddenSpeech = {0.0f, 0.0f};
        popup.timeToShowSpeech = 0.6f;
        popup.timeToHideSpeech = 0.4f;
        return animation;
    }

    // The two question buttons enter from the left and leave to the right, while the timer,
    // continue and cancel elements come from below and go back there. Initial, shown and hidden
    // places differ, so a sample tells which one was used.
    AnimationCanvasPopupNotEnoughQuestions& MakeNotEnoughQuestions() {
        auto& popup = Popup().AddComponent<AnimationCanvasPopupNotEnoughQuestions>();
        host_ = &FillHost(popup);
        // These two are the tA and tB of the timing notes in the tests: tA = 0.3 is the length of
        // one button wave, and tB = 0.1 the gap between two waves.
        popup.timeToAnimateButtons = 0.3f;
        popup.timeBetweenAnimatingButtonGroups = 0.1f;
        popup.getQuestionsRoot = &Element("GetQuestions");
        popup.positionInitialGetQuestions = {-500.0f, 0.0f};
        popup.positionShownGetQuestions = {0.0f, 0.0f};
        popup.positionHiddenGetQuestions = {500.0f, 0.0f};
        popup.watchAdsRoot = &Element("WatchAds");
        popup.positionInitialWatchAds = {-500.0f, -100.0f};
        popup.positionShownWatchAds = {0.0f, -100.0f};
        popup.positionHiddenWatchAds = {500.0f, -100.0f};
        popup.timerRoot = &Element("Timer");
        popup.continueRoot = &Element("Continue");
        // One pair of places serves both the timer and the continue element.
        popup.positionShownTimerAndContinue = {0.0f, -200.0f};
        popup.positionHiddenTimerAndContinue = {0.0f, -900.0f};
        popup.cancelRoot = &Element("Cancel");
        popup.positionShownCancel = {0.0f, -300.0f};
        popup.positionHiddenCancel = {0.0f, -1000.0f};
        return popup;
    }

    // Not owned: the scene holds the object, so the pointer is stale once the scene has been
    // reset.
    Engine::SceneObject* popup_ = nullptr;
    // Set by MakeNotEnoughQuestions alone; it stays null in tests that build their popup in
    // another way.
    CountingAnimation* host_ = nullptr;
};

// --- one window slide, one inset slide, one host popup, sampled ----------------------------

TEST_F(CanvasAnimationTest, WindowSlideFromItsInitialPlaceSampled) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupChestCollect>();
    auto& window = Element("Window");
    popup.windowRoot = &window;
    popup.positionInitial = {0.0f, -1000.0f};
    popup.positionShown = {0.0f, 0.0f};
    popup.positionHidden = {0.0f, 1000.0f};
    popup.timeToShow = 0.5f;
    popup.timeToHide = 0.4f;

    auto show = popup.AfterCanvasEnabled();
    // No frame has run yet, so the show must put the window at its start place inside the call
    // itself. Otherwise it could be drawn for a frame where it was left.
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, -1000.0f));
    AdvanceTo(0.25);
    // Half of 0.5 s: y = -1000 + 1000 * 0.75 = -250.
    EXPECT_NEAR(window.AnchoredPosition().y, -1000.0f + 1000.0f * OutQuad(0.5f), 0.5f);
    EXPECT_FALSE(show.IsCompleted());
    AdvanceTo(0.5);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, 0.0f));

    auto hide = popup.BeforeCanvasDisabled();
    // The hide runs from 0.5 to 0.9, so this is its middle, where y = 1000 * 0.25 = 250.
    AdvanceTo(0.7);
    EXPECT_NEAR(window.AnchoredPosition().y, 1000.0f * InQuad(0.5f), 0.5f);
    AdvanceTo(0.9);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, 1000.0f));
}

// This popup gets no positionInitial, so its show must start from positionHidden.
TEST_F(CanvasAnimationTest, WindowSlideWithoutInitialStartsHiddenAndOvershoots) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupShop>();
    auto& window = Element("Window");
    // A leftover place that the show has to overwrite; if the window slid from wherever it stood,
    // the next check would fail.
    window.SetAnchoredPosition({123.0f, 456.0f});
    popup.windowRoot = &window;
    popup.positionShown = {0.0f, 0.0f};
    popup.positionHidden = {0.0f, -800.0f};
    popup.timeToShow = 0.5f;
    auto show = popup.AfterCanvasEnabled();
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, -800.0f));
    AdvanceTo(0.4);
    EXPECT_NEAR(window.AnchoredPosition().y, -800.0f + 800.0f * OutBack(0.8f), 0.5f);
    EXPECT_GT(window.AnchoredPosition().y, 0.0f);  // out-back passes the shown place
}

// Here the animated values are insets from the top and the bottom edge instead of a position. Both
// pairs leave the same height: the edges move from 100 and 100 to 2100 and -1900, so the window
// keeps its size and its centre moves by 2000.
TEST_F(CanvasAnimationTest, InsetSlideSampled) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupAchievements>();
    auto& window = Element("Window");
    // With anchors stretched over the parent, OffsetMin and OffsetMax measure from the parent's
    // edges. A top inset of 100 reads as OffsetMax.y = -100 and a bottom inset of 100 as
    // OffsetMin.y = 100.
    window.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The horizontal size is given a value of its own, so a show that rewrote the whole size
    // instead of the vertical part would be caught.
    window.SetSizeDelta({-40.0f, 0.0f});
    popup.windowRoot = &window;
    popup.vOffsetsShown = {100.0f, 100.0f};      // 100 below the top, 100 above the bottom
    popup.vOffsetsHidden = {2100.0f, -1900.0f};  // pushed 2000 down
    popup.timeToShow = 0.5f;
    popup.timeToHide = 0.5f;

    auto show = popup.AfterCanvasEnabled();
    EXPECT_FLOAT_EQ(window.AnchoredPosition().y, -2000.0f);
    EXPECT_FLOAT_EQ(window.SizeDelta().x, -40.0f);  // horizontal insets untouched
    AdvanceTo(0.25);
    EXPECT_NEAR(window.AnchoredPosition().y, -2000.0f + 2000.0f * OutBack(0.5f), 0.5f);
    AdvanceTo(0.5);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_NEAR(window.OffsetMax().y, -100.0f, 1e-3f);
    EXPECT_NEAR(window.OffsetMin().y, 100.0f, 1e-3f);

    auto hide = popup.BeforeCanvasDisabled();
    AdvanceTo(0.75);
    EXPECT_NEAR(window.AnchoredPosition().y, -2000.0f * InBack(0.5f), 0.5f);
    AdvanceTo(1.0);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_NEAR(window.AnchoredPosition().y, -2000.0f, 1e-3f);
}

// Timeline of the show: host and bubble start at 0, the question buttons slide from 0.6 to 0.9,
// and the timer slides from 1.0 to 1.3, where the show ends.
TEST_F(CanvasAnimationTest, NotEnoughQuestionsShowRunsHostAndBubbleThenTwoWaves) {
    auto& popup = MakeNotEnoughQuestions();
    auto& host = *popup.hostRoot.Get();
    auto& speech = *popup.speechRoot.Get();
    auto& getQuestions = *popup.getQuestionsRoot.Get();
    auto& timer = *popup.timerRoot.Get();

    auto show = popup.AfterCanvasEnabled();
    EXPECT_EQ(host.LocalScale(), Vector3::Zero());
    EXPECT_EQ(getQuestions.AnchoredPosition(), Vector2(-500.0f, 0.0f));
    EXPECT_EQ(timer.AnchoredPosition(), Vector2(0.0f, -900.0f));
    // The start of the host animation is checked after one frame, not directly after the call as
    // the preset places are.
    time.Frame(Step);
    EXPECT_EQ(host_->plays, 1);
    AdvanceTo(0.3);  // the bubble moves in half its time and grows in all of it
    EXPECT_NEAR(speech.AnchoredPosition().y, 100.0f, 1e-3f);
    // Half of the bubble's 0.6 s has gone, so its scale is at 0.75 while its slide, which takes
    // 0.3 s, is already over.
    EXPECT_NEAR(speech.LocalScale().x, OutQuad(0.5f), 1e-3f);
    AdvanceTo(0.6);
    EXPECT_EQ(getQuestions.AnchoredPosition(), Vector2(-500.0f, 0.0f));  // the waves wait for both
    AdvanceTo(0.75);
    // Middle of the first wave: x = -500 + 500 * 0.75 = -125.
    EXPECT_NEAR(getQuestions.AnchoredPosition().x, -500.0f + 500.0f * OutQuad(0.5f), 0.5f);
    EXPECT_EQ(timer.AnchoredPosition(), Vector2(0.0f, -900.0f));
    AdvanceTo(1.15);  // the second wave starts at 0.6 + tA + tB = 1.0
    // Middle of the second wave: y = -900 + 700 * 0.75 = -375.
    EXPECT_NEAR(timer.AnchoredPosition().y, -900.0f + 700.0f * OutQuad(0.5f), 0.5f);
    EXPECT_FALSE(show.IsCompleted());
    AdvanceTo(1.3);  // max(0.4, 0.6) + 2 tA + tB
    EXPECT_TRUE(show.IsCompleted());
}

// The hide begins at 0.3, before either wave has started. It first completes the show, then plays
// its own steps in reverse order: second wave, first wave, then host and bubble.
TEST_F(CanvasAnimationTest, NotEnoughQuestionsHiddenDuringItsShow) {
    auto& popup = MakeNotEnoughQuestions();
    auto& host = *popup.hostRoot.Get();
    auto& speech = *popup.speechRoot.Get();
    auto& getQuestions = *popup.getQuestionsRoot.Get();
    auto& timer = *popup.timerRoot.Get();
    auto& cancel = *popup.cancelRoot.Get();

    auto show = popup.AfterCanvasEnabled();
    AdvanceTo(0.3);
    // The samples below count from the start of the hide, so they are written as offsets from this
    // time.
    const double start = Now();
    // The checks up to the next AdvanceTo run with no frame in between, so the jump to the shown
    // state must happen inside this call.
    auto hide = popup.BeforeCanvasDisabled();
    // Everything jumps to its shown state at once.
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(host.LocalScale(), Vector3::One());
    EXPECT_EQ(speech.AnchoredPosition(), Vector2(0.0f, 100.0f));
    EXPECT_EQ(getQuestions.AnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(timer.AnchoredPosition(), Vector2(0.0f, -200.0f));
    EXPECT_EQ(cancel.AnchoredPosition(), Vector2(0.0f, -300.0f));

    AdvanceTo(start + 0.15);  // the second wave leaves first
    // Cancel leaves from its shown place: y = -300 - 700 * 0.25 = -475 in the middle of its 0.3 s.
    EXPECT_NEAR(cancel.AnchoredPosition().y, -300.0f - 700.0f * InQuad(0.5f), 0.5f);
    EXPECT_EQ(getQuestions.AnchoredPosition(), Vector2(0.0f, 0.0f));
    AdvanceTo(start + 0.55);  // the first wave at tA + tB
    // The first wave runs from 0.4 to 0.7 after the start, so here x = 500 * 0.25 = 125.
    EXPECT_NEAR(getQuestions.AnchoredPosition().x, 500.0f * InQuad(0.5f), 0.5f);
    AdvanceTo(start + 0.79);
    EXPECT_EQ(speech.AnchoredPosition(), Vector2(0.0f, 100.0f));  // host and bubble wait for 2 (tA + tB)
    // The host animation has to keep playing while the buttons leave; it is stopped in the last
    // part of the hide.
    EXPECT_EQ(host_->stops, 0);
    AdvanceTo(start + 1.29);
    EXPECT_FALSE(hide.IsCompleted());
    // The host's 0.3 s begins 0.2 s into the last part and ends at 0.5, later than the bubble's
    // 0.4, so the host decides the total of 1.3.
    AdvanceTo(start + 1.31);  // 0.8 + max(0.4, 0.2 + 0.3)
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(host.LocalScale(), Vector3::Zero());
    EXPECT_EQ(host_->stops, 1);
}

// --- the overlap rules ------------------------------------------------------------------------

// What a hide that begins half-way through the show does to it.
enum class Overlap { StopsCompleting, StopsWithoutCompleting, StopsNothing };

// One row of the overlap table. The builder answers with plain pointers to objects the scene owns,
// so they hold until the next row resets the scene.
struct OverlapCase {
    const char* name;
    Overlap rule;
    // The inset slide's hide first puts the element back at its shown insets.
    bool hideStartsFromShown;
    // Builds the popup in the fixture and answers it with the element its show moves.
    std::function<std::pair<CanvasAnimation*, Engine::RectTransform*>(CanvasAnimationTest&)> build;
};

// The builders are lambdas and free templates outside the fixture's class tree, so the protected
// helpers are made public here for them to call.
class OverlapTest : public CanvasAnimationTest {
public:
    using CanvasAnimationTest::Element;
    using CanvasAnimationTest::FillHost;
    using CanvasAnimationTest::MakeNotEnoughQuestions;
    using CanvasAnimationTest::Popup;

    template <class T>
    T& Add() {
        return Popup().AddComponent<T>();
    }
    // A window root with a canvas group (the level and rules popups need one).
    Engine::RectTransform& Window(const std::string& name) {
        // The group goes on the window's own object, not on the popup's.
        auto& rect = Element(name);
        rect.Owner().AddComponent<Engine::CanvasGroup>();
        return rect;
    }
};

// Works for popups with a windowRoot and the usual places and times, and answers with the window
// as the element to watch.
template <class T>
std::pair<CanvasAnimation*, Engine::RectTransform*> WindowPopup(CanvasAnimationTest& base) {
    // The cast holds because the overlap test, an OverlapTest, passes itself to the builder.
    // Passing a plain CanvasAnimationTest would be undefined behaviour.
    auto& test = static_cast<OverlapTest&>(base);
    auto& popup = test.Add<T>();
    auto& window = test.Window("Window");
    popup.windowRoot = &window;
    // Initial and hidden place are the same, so the show starts 1000 below whichever of the two
    // the class takes as its start.
    popup.positionInitial = {0.0f, -1000.0f};
    popup.positionHidden = {0.0f, -1000.0f};
    // One second is long enough for the show to be still running when the hide begins, which the
    // test asserts.
    popup.timeToShow = 1.0f;
    popup.timeToHide = 1.0f;
    return {&popup, &window};
}

// Fills the host block and the two roots these popups share. The host is the element to watch
// because it grows from the very start, while the buttons come later.
template <class T>
std::pair<CanvasAnimation*, Engine::RectTransform*> HostPopup(CanvasAnimationTest& base) {
    auto& test = static_cast<OverlapTest&>(base);
    auto& popup = test.Add<T>();
    test.FillHost(popup);
    auto& watch = test.Element("WatchAds");
    popup.watchAdsRoot = &watch;
    popup.cancelRoot = &test.Element("Cancel");
    // Not all popups built here have a continueRoot; the requires test drops the assignment for a
    // class without that member instead of failing to compile.
    if constexpr (requires { popup.continueRoot; }) popup.continueRoot = &test.Element("Continue");
    return {&popup, popup.hostRoot.Get()};
}

// Expected rule for each popup class. A new popup joins the check by adding a row, and the name in
// it marks the failing row in the messages, since all rows run inside one test.
const OverlapCase overlapCases[] = {
    {"Shop", Overlap::StopsNothing, false, WindowPopup<AnimationCanvasPopupShop>},
    {"ChestCollect", Overlap::StopsNothing, false, WindowPopup<AnimationCanvasPopupChestCollect>},
    {"Question", Overlap::StopsNothing, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupQuestion>();
         popup.root = &test.Element("Card");
         popup.positionInitial = {0.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.root.Get()};
     }},
    {"Keyboard", Overlap::StopsNothing, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupKeyboard>();
         popup.root = &test.Element("Keys");
         // The keyboard switches input on this group during its show and hide, so the builder has
         // to supply one.
         popup.interactableGroup = &test.Popup().AddComponent<Engine::CanvasGroup>();
         popup.positionHidden = {0.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.root.Get()};
     }},
    {"Achievements", Overlap::StopsNothing, true,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupAchievements>();
         popup.windowRoot = &test.Element("Window");
         // With the shown insets left unset, the element to watch is the window, pushed down by
         // both insets together: 1000 from the top and -1000 from the bottom.
         popup.vOffsetsHidden = {1000.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.windowRoot.Get()};
     }},
    {"StartLevel", Overlap::StopsNothing, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupStartLevel>();
         // Window rather than Element, because this show fails when its windows have no canvas
         // group.
         popup.windowMainRoot = &test.Window("Main");
         popup.windowRankingRoot = &test.Window("Ranking");
         // Only the main window gets a hidden place, and it is the one the row watches.
         popup.positionMainHidden = {0.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.windowMainRoot.Get()};
     }},
    {"EndLevel", Overlap::StopsNothing, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupEndLevel>();
         popup.windowMainRoot = &test.Window("Main");
         popup.windowRankingRoot = &test.Window("Ranking");
         popup.positionMainHidden = {0.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.windowMainRoot.Get()};
     }},
    {"Rules", Overlap::StopsNothing, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupRules>();
         popup.windowRoot = &test.Window("Window");
         popup.positionHidden = {0.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.windowRoot.Get()};
     }},
    {"MainMenu", Overlap::StopsNothing, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasMainMenu>();
         popup.logo = &test.Element("Logo");
         popup.logoMaterial = Engine::Material::Create("Logo");
         popup.host = &test.Element("Host");
         popup.shadow = &test.Element("Shadow");
         popup.hostAnimation = &popup.host.Get()->Owner().AddComponent<CountingAnimation>();
         popup.buttonPlay = &test.Element("Play");
         popup.buttonFb = &test.Element("Facebook");
         popup.signInGroup = &test.Element("SignIn");
         // The show lasts until the logo's shine starts, so a delay of 2 s keeps it running well
         // past the moment the hide begins.
         popup.initialDelayBeforeLogoAnimation = 2.0f;
         return {&popup, popup.logo.Get()};
     }},
    {"OverlaySettings", Overlap::StopsWithoutCompleting, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasOverlaySettings>();
         popup.backgroundImage = &test.Popup().AddComponent<Engine::Image>();
         popup.buttonRoot = &test.Element("Buttons");
         popup.positionHidden = {0.0f, -1000.0f};
         popup.timeToShow = popup.timeToHide = 1.0f;
         return {&popup, popup.buttonRoot.Get()};
     }},
    {"HostSpeech", Overlap::StopsWithoutCompleting, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupHostSpeech>();
         test.FillHost(popup);
         popup.adviceRoot = &test.Element("Advice");
         popup.interactableGroup = &test.Popup().AddComponent<Engine::CanvasGroup>();
         // The host is watched because the bubble and the advice wait their turn and would still
         // be unmoved when the hide begins.
         return {&popup, popup.hostRoot.Get()};
     }},
    {"NoMoreQuestions", Overlap::StopsWithoutCompleting, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& test = static_cast<OverlapTest&>(base);
         auto& popup = test.Add<AnimationCanvasPopupNoMoreQuestions>();
         test.FillHost(popup);
         return {&popup, popup.hostRoot.Get()};
     }},
    {"NotEnoughQuestions", Overlap::StopsCompleting, false,
     [](CanvasAnimationTest& base) -> std::pair<CanvasAnimation*, Engine::RectTransform*> {
         auto& popup = static_cast<OverlapTest&>(base).MakeNotEnoughQuestions();
         return {&popup, popup.hostRoot.Get()};
     }},
    {"BonusForAds", Overlap::StopsCompleting, false, HostPopup<AnimationCanvasPopupBonusForAds>},
    {"Step2Timeout", Overlap::StopsCompleting, false, HostPopup<AnimationCanvasStep2Timeout>},
};

// For each row, the hide starts in the middle of the show and two things are read before another
// frame runs: whether the watched element jumped, and whether the show's task ended. Together they
// tell the three rules apart.
TEST_F(OverlapTest, AHideDuringTheShowStopsItAsEachClassSays) {
    for (const auto& c : overlapCases) {
        // The order matters: the reset drops the last row's objects, then the cached pointer to
        // its popup is cleared, and the builder finds an empty fixture. Without the second step
        // Popup would answer with the old object.
        Engine::SceneManager::Main().Reset();
        popup_ = nullptr;
        // A clock per row, stepped directly, so that time spent on one row does not carry over
        // into the next.
        Testing::VirtualTime local;
        auto [animation, element] = c.build(*this);
        auto show = animation->AfterCanvasEnabled();
        // Taken after the call, so the presets are already in and any later difference comes from
        // the running animation.
        const Vector3 scaleBefore = element->LocalScale();
        const Vector2 placeBefore = element->AnchoredPosition();
        for (int i = 0; i < 20; ++i) local.Frame(Step);
        const Vector3 scaleMid = element->LocalScale();
        const Vector2 placeMid = element->AnchoredPosition();
        // Without movement the jump check below would prove nothing, as an element that stands
        // still looks the same under a rule that completes the show and one that does not.
        ASSERT_TRUE(scaleMid != scaleBefore || placeMid != placeBefore)
            << c.name << ": the show moves the element";
        ASSERT_FALSE(show.IsCompleted()) << c.name;

        auto hide = animation->BeforeCanvasDisabled();
        // Compared exactly and with no frame in between, so a difference can come only from the
        // call to hide.
        const bool jumped = element->LocalScale() != scaleMid || element->AnchoredPosition() != placeMid;
        // Two causes give a jump: the rule that completes the show, and an inset slide that goes
        // back to its shown insets. Achievements is the row with the second cause, so it jumps
        // although its show runs on.
        EXPECT_EQ(jumped, c.rule == Overlap::StopsCompleting || c.hideStartsFromShown)
            << c.name << ": elements jump to their shown state";
        EXPECT_EQ(show.IsCompleted(), c.rule != Overlap::StopsNothing) << c.name << ": the show is stopped";
        // The limit keeps a hide that does not end from hanging the test; the next line then
        // reports it.
        for (int i = 0; i < 400 && !hide.IsCompleted(); ++i) local.Frame(Step);
        EXPECT_TRUE(hide.IsCompletedSuccessfully()) << c.name;
        (void)hide;
    }
}

// The keyboard's hide leaves the show running, so the show's last step, giving input back, still
// happens although the keys are on their way out.
TEST_F(CanvasAnimationTest, ShowStepsStillFallDueDuringAHideThatStopsNothing) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupKeyboard>();
    auto& keys = Element("Keys");
    auto& group = Popup().AddComponent<Engine::CanvasGroup>();
    popup.root = &keys;
    popup.interactableGroup = &group;
    popup.positionShown = {0.0f, 0.0f};
    popup.positionHidden = {0.0f, -500.0f};
    popup.timeToShow = 1.0f;
    // Twice as long as the show, so that the show ends while the hide is still under way.
    popup.timeToHide = 2.0f;

    auto show = popup.AfterCanvasEnabled();
    EXPECT_FALSE(group.Interactable());  // no input while it slides
    AdvanceTo(0.5);
    auto hide = popup.BeforeCanvasDisabled();
    EXPECT_FALSE(group.Interactable());
    // Both tweens drive the position and the hide, started later, wins every frame. It takes
    // its start in its first frame, after the show has moved the keys in that frame.
    const float from = -500.0f + 500.0f * OutQuad(0.51f);
    AdvanceTo(0.76);
    // The hide took its start at 0.51, where y was about -120. After 0.25 s of its 2 s it has gone
    // 0.0156 of the way to -500, to about -126. The show alone would have reached about -29 by
    // now, so the sample tells which tween wrote last.
    EXPECT_NEAR(keys.AnchoredPosition().y, from + (-500.0f - from) * InQuad(0.25f / 2.0f), 0.5f);
    AdvanceTo(1.0);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(group.Interactable());  // the show's last step, during the hide
    // The hide began at 0.5 and lasts 2 s.
    AdvanceTo(2.5);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(keys.AnchoredPosition(), Vector2(0.0f, -500.0f));
}

// The reverse overlap: a show begins while a hide is running. The older hide still runs to its
// end, but the newer show decides where the window is.
TEST_F(CanvasAnimationTest, AShowDuringAHideSetsItsPresetsAndWins) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupChestCollect>();
    auto& window = Element("Window");
    popup.windowRoot = &window;
    popup.positionInitial = {0.0f, -1000.0f};
    popup.positionShown = {0.0f, 0.0f};
    popup.positionHidden = {0.0f, 1000.0f};
    popup.timeToShow = 1.0f;
    popup.timeToHide = 1.0f;
    auto hide = popup.BeforeCanvasDisabled();
    AdvanceTo(0.5);
    auto show = popup.AfterCanvasEnabled();
    // The show presets its start place even though the hide had the window somewhere else, so the
    // window jumps instead of sliding back from there.
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, -1000.0f));
    // The hide has ended at 1.0 and the show, begun at 0.5, ends here.
    AdvanceTo(1.5);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, 0.0f));

    // Without a tween of its own, the letter choice leaves a running hide to its end.
    auto& letters = Popup().AddComponent<AnimationCanvasLetterSelectView>();
    auto& letterWindow = Element("Letters");
    letters.mainWindow = &letterWindow;
    letters.positionHidden = {0.0f, -700.0f};
    letters.timeToHide = 1.0f;
    // Begins at 1.5 and lasts 1 s, so the show called at 2.0 falls in its middle.
    auto letterHide = letters.BeforeCanvasDisabled();
    AdvanceTo(2.0);
    auto letterShow = letters.AfterCanvasEnabled();
    EXPECT_TRUE(letterShow.IsCompleted());  // complete on return
    // The show sets the shown place at once, but as it adds no tween the running hide moves the
    // window away again in later frames and leaves it at the hidden place.
    EXPECT_EQ(letterWindow.AnchoredPosition(), Vector2(0.0f, 0.0f));
    AdvanceTo(2.6);
    EXPECT_TRUE(letterHide.IsCompleted());
    EXPECT_EQ(letterWindow.AnchoredPosition(), Vector2(0.0f, -700.0f));
}

// Unlike the slides above, this overlay stops the running hide and continues from the place
// reached, without a jump to its hidden place.
TEST_F(CanvasAnimationTest, SettingsOverlayShownAgainDuringItsHideSlidesBackFromWhereItStopped) {
    auto& popup = Popup().AddComponent<AnimationCanvasOverlaySettings>();
    auto& background = Popup().AddComponent<Engine::Image>();
    auto& buttons = Element("Buttons");
    popup.backgroundImage = &background;
    popup.buttonRoot = &buttons;
    popup.positionShown = {0.0f, 0.0f};
    popup.positionHidden = {0.0f, -1000.0f};
    popup.timeToShow = 1.0f;
    popup.timeToHide = 1.0f;

    auto show = popup.AfterCanvasEnabled();
    EXPECT_EQ(buttons.AnchoredPosition(), Vector2(0.0f, -1000.0f));
    AdvanceTo(1.0);
    auto hide = popup.BeforeCanvasDisabled();
    AdvanceTo(1.5);
    // The hide runs from 1.0 to 2.0, so half of the 1000 has gone. An InQuad ease would have given
    // -250 here.
    EXPECT_NEAR(buttons.AnchoredPosition().y, -500.0f, 0.5f);  // linear
    auto again = popup.AfterCanvasEnabled();
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_TRUE(hide.IsCanceled());  // a hide that did not hide must not let the canvas go off
    // The same place as before the call: the preset to positionHidden seen in the first show is
    // left out when a hide is interrupted.
    EXPECT_NEAR(buttons.AnchoredPosition().y, -500.0f, 0.5f);
    AdvanceTo(2.0);
    // Half-way through a full second that covers just the remaining 500: y = -500 + 500 * 0.75 =
    // -125.
    EXPECT_NEAR(buttons.AnchoredPosition().y, -500.0f + 500.0f * OutQuad(0.5f), 0.5f);
    // The stopped hide must not switch the background off later, while the overlay is being shown.
    EXPECT_TRUE(background.Enabled());
    AdvanceTo(2.6);
    EXPECT_TRUE(again.IsCompleted());
}

// --- the skip flag ----------------------------------------------------------------------------

TEST_F(CanvasAnimationTest, ASkippedHideEndsAtOnceAndLeavesEverythingAsItIs) {
    auto& keyboard = Popup().AddComponent<AnimationCanvasPopupKeyboard>();
    auto& keys = Element("Keys");
    auto& group = Popup().AddComponent<Engine::CanvasGroup>();
    keyboard.root = &keys;
    keyboard.interactableGroup = &group;
    keyboard.positionHidden = {0.0f, -500.0f};
    keyboard.timeToShow = 0.2f;
    keyboard.timeToHide = 0.2f;
    (void)keyboard.AfterCanvasEnabled();
    AdvanceTo(0.3);

    auto& speech = Make("Speech").AddComponent<AnimationCanvasPopupNoMoreQuestions>();
    // FillHost makes its elements under the cached popup, so the cache is pointed at the second
    // popup first. Otherwise the host and the bubble would become children of the keyboard's
    // popup.
    popup_ = &speech.Owner();
    auto& host = FillHost(speech);
    (void)speech.AfterCanvasEnabled();
    // Long enough for the host and bubble to finish, as the show began at 0.3 and they take 0.6 s.
    AdvanceTo(1.5);
    ASSERT_TRUE(host.Playing());

    keyboard.SetSkipNextDisable(true);
    speech.SetSkipNextDisable(true);
    auto keyboardHide = keyboard.BeforeCanvasDisabled();
    auto speechHide = speech.BeforeCanvasDisabled();
    EXPECT_TRUE(keyboardHide.IsCompleted());
    EXPECT_TRUE(speechHide.IsCompleted());
    // The flag holds for one hide: the skipped call clears it, and the next hide plays as usual.
    EXPECT_FALSE(keyboard.SkipNextDisable());
    // One second is longer than either hide would take to start moving, so a tween or a delayed
    // stop left behind by the skipped calls would show in the checks below.
    AdvanceTo(2.5);
    EXPECT_TRUE(group.Interactable());
    EXPECT_EQ(keys.AnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_TRUE(host.Playing());
    EXPECT_EQ(speech.hostRoot.Get()->LocalScale(), Vector3::One());
}

// --- single classes ---------------------------------------------------------------------------

TEST_F(CanvasAnimationTest, HostSpeechHiddenDuringItsShowLeavesFromWhereItStopped) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupHostSpeech>();
    auto& host = FillHost(popup);
    auto& advice = Element("Advice");
    auto& group = Popup().AddComponent<Engine::CanvasGroup>();
    // Switched off beforehand, so the first check proves that the show itself turns input on.
    group.SetInteractable(false);
    popup.adviceRoot = &advice;
    popup.positionInitialAdvice = {-300.0f, 0.0f};
    popup.positionShownAdvice = {0.0f, 0.0f};
    popup.positionHiddenAdvice = {300.0f, 0.0f};
    popup.timeToShowAdvice = 0.5f;
    popup.timeToHideAdvice = 0.5f;
    popup.interactableGroup = &group;

    auto show = popup.AfterCanvasEnabled();
    EXPECT_TRUE(group.Interactable());  // from the start of the show
    AdvanceTo(0.2);                     // the host is growing; bubble and advice wait their turn
    const float hostScale = popup.hostRoot.Get()->LocalScale().x;
    EXPECT_GT(hostScale, 0.0f);
    auto hide = popup.BeforeCanvasDisabled();
    // Input goes off in the call that starts the hide, so a press cannot land while the popup is
    // leaving.
    EXPECT_FALSE(group.Interactable());
    // The host keeps the size it had reached; the show is stopped here without being completed.
    EXPECT_FLOAT_EQ(popup.hostRoot.Get()->LocalScale().x, hostScale);
    AdvanceTo(0.5);  // the host shrinks from timeToHideAdvice (0.5 s after the hide began)
    // The hide began at 0.2, so the host starts to shrink at 0.7 and still has its stopped size
    // now.
    EXPECT_FLOAT_EQ(popup.hostRoot.Get()->LocalScale().x, hostScale);
    EXPECT_EQ(popup.speechRoot.Get()->LocalScale(), Vector3::Zero());  // the show's later members never ran
    // 0.2 for the start, 0.5 for the advice and 0.3 for the host add up to the end at 1.0.
    AdvanceTo(1.0);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(popup.hostRoot.Get()->LocalScale(), Vector3::Zero());
    // The advice reaches its hidden place although its part of the show had not begun.
    EXPECT_EQ(advice.AnchoredPosition(), Vector2(300.0f, 0.0f));
    EXPECT_EQ(host.plays, 1);
    // One stop for one play: the interrupted show must not leave the host animation running.
    EXPECT_EQ(host.stops, 1);
}

TEST_F(CanvasAnimationTest, LevelResultStarsPopInAfterTheWindows) {
    struct Case {
        int stars;
        double showEnds;
    };
    // timeToShow 0.5, s = 0.2 + 0.1: the last star ends at 0.5 + 2 s + 0.2.
    for (const Case c : {Case{3, 1.3}, Case{0, 0.5}}) {
        // The scene, the cached popup and the clock start afresh for each number of stars, so the
        // times below count from zero.
        Engine::SceneManager::Main().Reset();
        popup_ = nullptr;
        Testing::VirtualTime local;
        auto& popup = Popup().AddComponent<AnimationCanvasPopupEndLevel>();
        auto& main = Element("Main");
        auto& ranking = Element("Ranking");
        auto& mainGroup = main.Owner().AddComponent<Engine::CanvasGroup>();
        // The ranking window needs a group as well, though the test reads the one on the main
        // window.
        ranking.Owner().AddComponent<Engine::CanvasGroup>();
        popup.windowMainRoot = &main;
        popup.windowRankingRoot = &ranking;
        popup.timeToShow = 0.5f;
        popup.timeToAnimateStar = 0.2f;
        popup.timeBetweenAnimatingStars = 0.1f;
        for (int i = 0; i < c.stars; ++i) popup.stars.emplace_back(&Element("Star" + std::to_string(i)));

        auto show = popup.AfterCanvasEnabled();
        // Steps frames up to an absolute time and cannot go back, so the samples must be in rising
        // order. The small tolerance keeps rounding in the summed steps from adding a frame.
        auto sampleAt = [&](double at) {
            while (local.Clock().Time() < at - 1e-9) local.Frame(Step);
        };
        EXPECT_FALSE(mainGroup.Interactable());
        sampleAt(0.49);
        EXPECT_FALSE(mainGroup.Interactable());
        EXPECT_FALSE(show.IsCompleted());
        sampleAt(0.51);
        // Input is given back when the windows have arrived at 0.5; it does not wait for the
        // stars, which play on until 1.3.
        EXPECT_TRUE(mainGroup.Interactable());  // before the first star
        // Star i starts at 0.5 + 0.3 * i, that is at 0.5, 0.8 and 1.1. Each sample is taken just
        // after a start, when that star has begun to grow and the one after it is still at zero.
        if (c.stars == 3) {
            EXPECT_GT(popup.stars[0].Get()->LocalScale().x, 0.0f);
            EXPECT_EQ(popup.stars[1].Get()->LocalScale(), Vector3::Zero());
            sampleAt(0.81);
            EXPECT_GT(popup.stars[1].Get()->LocalScale().x, 0.0f);
            EXPECT_EQ(popup.stars[2].Get()->LocalScale(), Vector3::Zero());
            sampleAt(1.11);
            EXPECT_GT(popup.stars[2].Get()->LocalScale().x, 0.0f);
        }
        // Left out without stars, since that show ends at 0.5: the clock already stands at 0.51,
        // so a sample for 0.48 would find the show complete.
        if (c.stars > 0) {
            sampleAt(c.showEnds - 0.02);
            EXPECT_FALSE(show.IsCompleted()) << c.stars << " stars";
        }
        sampleAt(c.showEnds + 0.01);
        EXPECT_TRUE(show.IsCompleted()) << c.stars << " stars";
    }
}

// A failure comes back in the returned task rather than out of the call, and it comes after the
// presets but before any tween has started, so no half-built animation is left running.
TEST_F(CanvasAnimationTest, LevelPopupWithoutCanvasGroupFailsAfterItsPresets) {
    auto& popup = Popup().AddComponent<AnimationCanvasPopupStartLevel>();
    auto& main = Element("Main");
    popup.windowMainRoot = &main;
    popup.windowRankingRoot = &Element("Ranking");
    popup.positionMainHidden = {0.0f, -400.0f};
    popup.timeToShow = 0.5f;
    // Compared as a difference, so the check does not depend on tweens that exist for other
    // reasons.
    const auto tweensBefore = Engine::TweenManager::Main().ActiveCount();
    auto show = popup.AfterCanvasEnabled();
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_EQ(main.AnchoredPosition(), Vector2(0.0f, -400.0f));
    EXPECT_EQ(Engine::TweenManager::Main().ActiveCount(), tweensBefore);

    auto& shop = Popup().AddComponent<AnimationCanvasPopupShop>();  // no window root at all
    auto failed = shop.AfterCanvasEnabled();
    ASSERT_TRUE(failed.IsFaulted());
    // Result throws the exception stored in the task, which is how the test learns its type.
    EXPECT_THROW(failed.Result(), MissingReferenceException);
}

// Input waits for the last chained item, or for the window itself when there are none.
TEST_F(CanvasAnimationTest, RulesPopupTakesInputOnceItsLastItemHasEnded) {
    for (int items : {0, 2}) {
        Engine::SceneManager::Main().Reset();
        popup_ = nullptr;
        Testing::VirtualTime local;
        auto& popup = Popup().AddComponent<AnimationCanvasPopupRules>();
        auto& window = Element("Window");
        auto& group = window.Owner().AddComponent<Engine::CanvasGroup>();
        popup.windowRoot = &window;
        popup.timeToShow = 0.5f;
        popup.delayBeforeChained = 0.3f;
        popup.delayInbetweenChained = 0.2f;
        for (int i = 0; i < items; ++i) {
            auto& item = Make("Item" + std::to_string(i), &window.Owner());
            // The items get canvas groups of their own; the one under test is the window's.
            item.AddComponent<Engine::CanvasGroup>();
            auto& grow = item.AddComponent<AnimationShowWithScale>();
            grow.timeToScale = 0.4f;
            // The list holds references to components on the item objects, in the order in which
            // they are to appear.
            popup.chainedShowAnimations.emplace_back(&grow);
        }
        auto show = popup.AfterCanvasEnabled();
        // Without items at timeToShow; with two at 0.3 + 0.2 + 0.4.
        const double unlocks = items == 0 ? 0.5 : 0.9;
        while (local.Clock().Time() < unlocks - 0.015) local.Frame(Step);
        // The last frame stepped lies just before the unlock time. With two items this proves that
        // the window's own end at 0.5 is not enough: the second item starts at 0.5 and grows until
        // 0.9.
        EXPECT_FALSE(group.Interactable()) << items << " items";
        while (local.Clock().Time() < unlocks + 0.005) local.Frame(Step);
        EXPECT_TRUE(group.Interactable()) << items << " items";
        EXPECT_TRUE(show.IsCompleted());
    }
}

// The fader's time is not a field of the animation but is read from the view on the same popup, so
// the test hides once without the view and once with it.
TEST_F(CanvasAnimationTest, WhiteFaderFadesOverItsViewsDuration) {
    auto& popup = Popup().AddComponent<AnimationCanvasFadeToWhite>();
    auto& fader = Make("Fader", &Popup()).AddComponent<Engine::Image>();
    popup.faderImage = &fader;
    EXPECT_TRUE(popup.AfterCanvasEnabled().IsCompleted());
    EXPECT_EQ(fader.GetColor(), Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

    // Without its view the hide ends at once and the fader stays transparent.
    EXPECT_TRUE(popup.BeforeCanvasDisabled().IsCompleted());
    EXPECT_FLOAT_EQ(fader.Alpha(), 0.0f);

    Popup().AddComponent<FadeToWhiteView>().Duration = 1.5f;
    // No frame has run so far, so this hide starts at zero and its times can be written as they
    // are.
    auto hide = popup.BeforeCanvasDisabled();
    AdvanceTo(0.75);
    // Half of 1.5 s gives half the alpha, so the fade is linear.
    EXPECT_NEAR(fader.Alpha(), 0.5f, 1e-3f);
    EXPECT_FALSE(hide.IsCompleted());
    AdvanceTo(1.5);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(fader.GetColor(), Engine::Color::White());
}

// Adds a complete main menu to the fixture and keeps the logo material, through which the shine
// can be read as two numbers that rest at 1.
class MainMenuTest : public CanvasAnimationTest {
protected:
    AnimationCanvasMainMenu& MakeMenu(float initialDelay) {
        auto& menu = Popup().AddComponent<AnimationCanvasMainMenu>();
        menu.logo = &Element("Logo");
        // The test shares ownership of the material, so Left and Right can still be read after the
        // menu has been destroyed.
        material = Engine::Material::Create("Logo");
        menu.logoMaterial = material;
        menu.host = &Element("Host");
        menu.shadow = &Element("Shadow");
        host = &menu.host.Get()->Owner().AddComponent<CountingAnimation>();
        menu.hostAnimation = host;
        menu.buttonPlay = &Element("Play");
        menu.buttonFb = &Element("Facebook");
        menu.signInGroup = &Element("SignIn");
        // Set by the caller, because this delay decides whether the shine starts before or after
        // the other parts of the show have finished.
        menu.initialDelayBeforeLogoAnimation = initialDelay;
        // One loop of the shine thus takes 1.5 s: 1 s of movement and a pause of 0.5 s.
        menu.durationOfLogoAnimation = 1.0f;
        menu.delayBetweenIterationsOfLogoAnimation = 0.5f;
        return menu;
    }
    float Left() const { return material->GetFloat(AnimationCanvasMainMenu::LogoLeftProperty); }
    float Right() const { return material->GetFloat(AnimationCanvasMainMenu::LogoRightProperty); }

    std::shared_ptr<Engine::Material> material;
    // Points to a component on the host element and is replaced by the next MakeMenu; it must not
    // be used after the menu's objects are gone.
    CountingAnimation* host = nullptr;
};

TEST_F(MainMenuTest, ShowEndsWhenTheShineStartsAndTheShineLoops) {
    struct Case {
        float delay;
        double ends;
    };
    for (const Case c : {Case{2.0f, 2.0}, Case{0.5f, 0.9}}) {
        Engine::SceneManager::Main().Reset();
        popup_ = nullptr;
        Testing::VirtualTime local;
        auto& menu = MakeMenu(c.delay);
        auto show = menu.AfterCanvasEnabled();
        // The shadow grows in width and depth only, so its y scale is 1 from the start.
        EXPECT_EQ(menu.shadow.Get()->LocalScale(), Vector3(0.0f, 1.0f, 0.0f));
        EXPECT_FLOAT_EQ(Left(), 1.0f);
        auto at = [&](double t) {
            while (local.Clock().Time() < t - 1e-9) local.Frame(Step);
        };
        at(0.29);
        EXPECT_EQ(host->plays, 0);
        // The host animation starts at 0.3 in both cases, whatever the logo's delay is.
        at(0.31);
        EXPECT_EQ(host->plays, 1);
        at(c.ends - 0.02);
        EXPECT_FALSE(show.IsCompleted()) << c.delay;
        at(c.ends + 0.01);
        EXPECT_TRUE(show.IsCompleted()) << c.delay;
        // The task must not complete before the play button has its full size.
        EXPECT_EQ(menu.buttonPlay.Get()->LocalScale(), Vector3::One());
    }
}

TEST_F(MainMenuTest, ShineLoopsWithTheRightPartTrailing) {
    auto& menu = MakeMenu(0.5f);
    (void)menu.AfterCanvasEnabled();
    // The shine starts at 0.5 s; one loop is d (1 s) and a pause of 0.5 s.
    AdvanceTo(0.5 + 0.125);
    // The left value climbs from 1 to 2 in the first 0.25 s, so after 0.125 s it is half-way, at
    // 1.5, and the right one has not started.
    EXPECT_NEAR(Left(), 1.5f, 2e-2f);  // rising in a quarter of d
    EXPECT_FLOAT_EQ(Right(), 1.0f);
    AdvanceTo(0.5 + 0.375);
    // Since 0.25 the left value has been falling for 0.125 s of its 0.5 s, a quarter of the way
    // back from 2 to 1, which gives 1.75.
    EXPECT_NEAR(Left(), 2.0f - 0.25f, 2e-2f);  // falling in half of d
    EXPECT_NEAR(Right(), 1.5f, 2e-2f);         // a quarter of d behind
    // The right value ends 0.25 s after the left one, at 1 s, so at 1.2 s both are back at rest.
    AdvanceTo(0.5 + 1.2);
    EXPECT_FLOAT_EQ(Left(), 1.0f);  // the pause
    EXPECT_FLOAT_EQ(Right(), 1.0f);
    // The second loop starts at 1.5 s after the first, and its sample must equal the first one of
    // this test.
    AdvanceTo(0.5 + 1.5 + 0.125);
    EXPECT_NEAR(Left(), 1.5f, 2e-2f);  // the next loop
}

TEST_F(MainMenuTest, HideStopsTheShineStopsTheHostAtHalfASecondAndLasts0_7) {
    auto& menu = MakeMenu(0.5f);
    (void)menu.AfterCanvasEnabled();
    // The shine began at 0.5, so the left value is on its way down, at about 1.25; that gives the
    // hide something to stop.
    AdvanceTo(1.125);  // shining
    ASSERT_GT(Left(), 1.0f);
    const double start = Now();
    auto hide = menu.BeforeCanvasDisabled();
    // Both values go back to 1 in the call itself, not with the next frame, so the logo is not
    // left with a half-drawn shine.
    EXPECT_FLOAT_EQ(Left(), 1.0f);
    EXPECT_FLOAT_EQ(Right(), 1.0f);
    AdvanceTo(start + 0.49);
    EXPECT_EQ(host->stops, 0);
    AdvanceTo(start + 0.51);
    EXPECT_EQ(host->stops, 1);
    EXPECT_FALSE(hide.IsCompleted());
    AdvanceTo(start + 0.71);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(Left(), 1.0f);                                   // the shine is over
    EXPECT_EQ(menu.buttonPlay.Get()->LocalScale(), Vector3::One());  // the buttons stay

    // A skipped hide leaves the shine running; destroying the menu puts the logo back to 1.
    (void)menu.AfterCanvasEnabled();
    // The second show began at start + 0.71 and its shine 0.5 s later, so the shine is 0.125 s old
    // here and its left value is well above 1.
    AdvanceTo(start + 0.71 + 0.625);
    menu.SetSkipNextDisable(true);
    EXPECT_TRUE(menu.BeforeCanvasDisabled().IsCompleted());
    EXPECT_GT(Left(), 1.0f);
    // The shine has no end of its own, so the menu has to stop it and reset the material when it
    // is destroyed. The material outlives the menu and would otherwise keep the last values.
    menu.Owner().Destroy();
    EXPECT_FLOAT_EQ(Left(), 1.0f);
    EXPECT_FLOAT_EQ(Right(), 1.0f);
}

}  // namespace
}  // namespace Vexo
