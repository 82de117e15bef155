/*
 * Drives the scripted UI animations on a virtual clock and checks what they leave on the scene
 * objects: positions, scales, alphas, active flags, raised events. Most tests build objects with
 * Make, set the animation's fields, start it with Play or by converting it to a Tween, then step
 * frames and compare. AdvanceTo takes a time counted from the start of the test, not a span, so
 * successive calls use growing values. Much of the checking is about stopping: some animations
 * jump to their end state, others freeze where they are. Table-driven tests reset the scene and
 * start a fresh clock for each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Framework/View.h"
#include "game/UI/Animation/AnimationButtonLights.h"
#include "game/UI/Animation/AnimationChestEnhance.h"
#include "game/UI/Animation/AnimationGameplayTimer.h"
#include "game/UI/Animation/AnimationToggle.h"
#include "game/UI/Animation/AnimationUniverseClouds.h"
#include "game/UI/Animation/Host/AnimationHostFaces.h"
#include "game/UI/Animation/ShowHide/AnimationHideGraphic.h"
#include "game/UI/Animation/ShowHide/AnimationHideParametersSubMenu.h"
#include "game/UI/Animation/ShowHide/AnimationHideSettingsCircle.h"
#include "game/UI/Animation/ShowHide/AnimationShowAnswer.h"
#include "game/UI/Animation/ShowHide/AnimationShowGraphic.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideGameplayTopItem.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesSlide.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesText.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideVexoButton.h"
#include "game/UI/Animation/ShowHide/AnimationShowParametersSubMenu.h"
#include "game/UI/Animation/ShowHide/AnimationShowSettingsCircle.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScaleAndRotate.h"
#include "game/UI/AnimationFixture.h"

namespace Vexo {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using ShowOrHide = ShowHideAnimation::ShowOrHide;

// Adds nothing of its own; it gives the plain tests and the two fixtures derived from it one
// common base with the scene and time helpers.
class ScriptedAnimationTest : public Testing::AnimationFixture {};

// --- button lights ---------------------------------------------------------------------------

class ButtonLightsTest : public ScriptedAnimationTest {
protected:
    // Builds a button with `count` lights as its direct children and remembers it for Lit. A
    // second call makes Lit read the newer button. Pass `parent` when the lights must live under a
    // view.
    AnimationButtonLights& MakeLights(int count, bool allLightsEnabled = false,
                                      Engine::SceneObject* parent = nullptr) {
        auto& button = Make("Button", parent);
        button.SetActive(false);  // fields are set before the component wakes
        // The lights exist before the component is added and woken, so it can find them whichever
        // of the two moments it looks for them.
        for (int i = 0; i < count; ++i)
            Make("Light" + std::to_string(i), &button).AddComponent<Engine::Image>();
        auto& lights = button.AddComponent<AnimationButtonLights>();
        lights.AllLightsEnabled = allLightsEnabled;
        button.SetActive(true);
        button_ = &button;
        return lights;
    }
    // "1" for a light that is on, "0" for one that is off, in child order.
    std::string Lit() const {
        std::string lit;
        for (const auto& child : button_->Children())
            lit += child->GetComponent<Engine::Image>()->Enabled() ? '1' : '0';
        return lit;
    }

    Engine::SceneObject* button_ = nullptr;
};

// Checks the two pattern rules as pure functions, without a scene or clock. Snake lights six
// places ending at the head and running backwards, wrapping below 0. Split lights the step, the
// place after it, and the same pair five places further on, without wrapping: step 1 gives 1, 2, 6
// and 7, and with seven lights place 7 does not exist, hence "0110001".
TEST_F(ButtonLightsTest, PatternRulesForSnakeAndSplit) {
    struct Case {
        const char* pattern;
        int lights;
        int headOrStep;
        std::string lit;
    };
    const Case cases[] = {
        {"snake", 6, 3, "111111"},                                   // six lights or fewer: all on
        {"snake", 4, 0, "1111"},                                     //
        {"snake", 7, 0, "1011111"},                                  // 0, 6, 5, 4, 3, 2
        {"snake", 7, 1, "1101111"},                                  // the run ends at the head and wraps
        {"snake", 10, 9, "0000111111"}, {"split", 7, 0, "1100011"},  // lights 5 and 6 follow places 0 and 1
        {"split", 7, 1, "0110001"},     {"split", 10, 3, "0001100011"},
    };
    for (const auto& c : cases) {
        std::string lit;
        for (int i = 0; i < c.lights; ++i) {
            // SnakeLit needs the number of lights in order to wrap; SplitLit does not take it, so
            // places past the last light are simply not asked for here.
            const bool on = std::string(c.pattern) == "snake"
                                ? AnimationButtonLights::SnakeLit(c.lights, c.headOrStep, i)
                                : AnimationButtonLights::SplitLit(c.headOrStep, i);
            lit += on ? '1' : '0';
        }
        EXPECT_EQ(lit, c.lit) << c.pattern << " " << c.lights << " lights at " << c.headOrStep;
    }
}

TEST_F(ButtonLightsTest, PlayedPatternsSampledOverTime) {
    struct Sample {
        double at;
        std::string lit;
    };
    struct Case {
        const char* name;
        // The value the next random draw out of three must give to select this pattern: 0 for
        // blink, 1 for snake, 2 for split.
        int draw;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        // On at 0, off at 0.15, a pause of 0.15, three times.
        {"blink",
         0,
         {{0.05, "1111111"},
          {0.2, "0000000"},
          {0.35, "1111111"},
          {0.5, "0000000"},
          {0.65, "1111111"},
          {0.85, "0000000"}}},
        // The head walks 0..6 in 1.25 s: round(6 t / 1.25).
        {"snake", 1, {{0.05, "1011111"}, {0.3, "1101111"}, {0.55, "1111011"}, {1.2, "0111111"}}},
        // The step walks 0..3 in 0.25 s, twice: round(3 t / 0.25).
        {"split",
         2,
         {{0.02, "1100011"}, {0.07, "0110001"}, {0.15, "0011000"}, {0.23, "0001100"}, {0.27, "1100011"}}},
    };
    for (const auto& c : cases) {
        Engine::SceneManager::Main().Reset();
        Testing::VirtualTime local;
        auto& lights = MakeLights(7);
        // Must come right before Play, because any other draw in between would use up the seeded
        // value and another pattern could be chosen.
        SeedNextDraw(c.draw, 3);
        lights.Play();
        // Sample times count from here. The 1e-9 in the loop below absorbs rounding in the summed
        // frame times, which could otherwise cost one frame too many.
        const double start = local.Clock().Time();
        for (const auto& sample : c.samples) {
            while (local.Clock().Time() - start < sample.at - 1e-9) local.Frame(Step);
            EXPECT_EQ(Lit(), sample.lit) << c.name << " at " << sample.at;
        }
    }
}

TEST_F(ButtonLightsTest, PatternsFollowOneAnotherUntilStopped) {
    auto& lights = MakeLights(7);
    int plays = 0;
    lights.OnPlay->Subscribe([&] { ++plays; });
    lights.Play();
    AdvanceTo(5.0);  // several patterns, each drawn when the last completes
    EXPECT_TRUE(Tweens::Kill(lights.AnimationId()) == 1);  // exactly one pattern runs at a time
    lights.Play();
    // Taken between Play and Stop with no frame in between, so it holds exactly the lights that
    // Stop must leave alone.
    const std::string before = Lit();
    lights.Stop();
    AdvanceTo(6.0);
    EXPECT_EQ(Lit(), before);  // the lights stay as they are
    // Several patterns ran in the first five seconds, yet the count is two: OnPlay is raised for a
    // call of Play, not for each pattern that follows by itself.
    EXPECT_EQ(plays, 2);
}

// The flag is a plain field, so setting it does nothing by itself; the component notices the
// change on a later frame. That is why a frame is stepped after each assignment.
TEST_F(ButtonLightsTest, AllLightsEnabledStopsWithAllOnAndRestartsWhenCleared) {
    auto& lights = MakeLights(7);
    SeedNextDraw(1, 3);  // snake: light 1 is off at the start
    lights.Play();
    time.Frame(Step);
    EXPECT_EQ(Lit(), "1011111");

    lights.AllLightsEnabled = true;
    time.Frame(Step);
    EXPECT_EQ(Lit(), "1111111");
    AdvanceTo(2.0);
    EXPECT_EQ(Lit(), "1111111");  // stopped: nothing changes them any more

    // Seeded before the flag is cleared, because the restart draws its pattern without another
    // call of Play.
    SeedNextDraw(2, 3);
    lights.AllLightsEnabled = false;
    time.Frame(Step);
    time.Frame(Step);
    EXPECT_EQ(Lit(), "1100011");  // a new pattern (split) at once
}

// The flag is true before the component wakes, so that value counts as the starting point and not
// as a change. Otherwise the check would switch the snake off again and all seven lights would be
// on.
TEST_F(ButtonLightsTest, OnlyAChangeOfTheFlagActs) {
    auto& lights = MakeLights(7, /*allLightsEnabled=*/true);
    SeedNextDraw(1, 3);
    lights.Play();
    time.Frame(Step);
    time.Frame(Step);
    EXPECT_EQ(Lit(), "1011111");  // the flag was already set: Play still plays
}

// --- host faces ------------------------------------------------------------------------------

class HostFacesTest : public ScriptedAnimationTest {
protected:
    // A face with the given parts under `parent`; each part is a child object.
    HostFace& MakeFace(const std::string& name, Engine::SceneObject& parent, bool mouth, bool eyes) {
        auto& object = Make(name, &parent);
        object.SetActive(false);
        auto& face = object.AddComponent<HostFace>();
        if (mouth) face.mouth = &Make(name + "Mouth", &object);
        if (eyes) {
            face.eyeLeft = &Make(name + "EyeL", &object);
            face.eyeRight = &Make(name + "EyeR", &object);
        }
        return face;
    }
};

// The face sits on the same object as the frame, which makes it the frame's own face. The two
// times checked lie 10 ms either side of the expected end.
TEST_F(HostFacesTest, AFrameLastsLengthOverSpeedInRealTime) {
    auto& withFace = Make("FrameWithFace");
    withFace.AddComponent<HostFace>().mouth = &Make("Mouth", &withFace);
    withFace.SetActive(false);
    auto& frame = withFace.AddComponent<HostFaceAnimationFrame>();
    frame.length = 1.0f;

    auto task = frame.Play(AnimationHostFaces::Speed, {});
    EXPECT_TRUE(withFace.ActiveSelf());
    AdvanceTo(0.79);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(withFace.ActiveSelf());
    AdvanceTo(0.81);  // 1 s at speed 1.25: 800 ms
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(withFace.ActiveSelf());
}

// A fallback face only completes an own face. Without one it stays hidden even though it has all
// parts, but the frame still takes its full time, so a loop keeps its rhythm across an empty
// frame.
TEST_F(HostFacesTest, AFrameWithoutItsOwnFaceShowsNothingForItsLength) {
    auto& faces = Make("Faces");
    auto& fallback = MakeFace("Fallback", faces, true, true);
    auto& frameObject = Make("EmptyFrame");
    auto& frame = frameObject.AddComponent<HostFaceAnimationFrame>();
    frame.length = 1.0f;
    frame.fallbackFaces = {Engine::Ref<HostFace>(&fallback)};

    auto task = frame.Play(0.0f, {});  // a speed of 0 counts as 1
    EXPECT_FALSE(fallback.Owner().ActiveSelf());
    AdvanceTo(0.99);
    EXPECT_FALSE(task.IsCompleted());
    AdvanceTo(1.01);
    EXPECT_TRUE(task.IsCompleted());
}

// The own face has only a mouth, so the fallback must supply just the eyes.
TEST_F(HostFacesTest, OwnFaceWinsAndFallbacksFillTheMissingParts) {
    auto& frameObject = Make("Frame");
    auto& own = frameObject.AddComponent<HostFace>();
    own.mouth = &Make("OwnMouth", &frameObject);
    auto& other = Make("Faces");
    auto& fallback = MakeFace("Fallback", other, true, true);
    auto& frame = frameObject.AddComponent<HostFaceAnimationFrame>();
    frame.length = 0.5f;
    frame.fallbackFaces = {Engine::Ref<HostFace>(&fallback)};

    CancellationSource stop;
    auto task = frame.Play(1.0f, stop.Token());
    EXPECT_TRUE(own.mouth->ActiveSelf());
    EXPECT_TRUE(fallback.Owner().ActiveSelf());
    EXPECT_FALSE(fallback.mouth->ActiveSelf());  // the own face has a mouth
    EXPECT_TRUE(fallback.eyeLeft->ActiveSelf());
    EXPECT_TRUE(fallback.eyeRight->ActiveSelf());
    // The mask tells which parts the face has, not which are showing: the mouth was switched off
    // above and still counts.
    EXPECT_EQ(fallback.AvailableParts(), HostFace::Mouth | HostFace::EyeLeft | HostFace::EyeRight);

    stop.Cancel();  // ends the frame early and quietly
    // The cancellation is seen on a later frame, not inside Cancel. The task then ends as
    // completed rather than cancelled, so awaiting it does not throw, and both faces are hidden as
    // after a normal end.
    time.Frame(Step);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(fallback.Owner().ActiveSelf());
    EXPECT_FALSE(frameObject.ActiveSelf());
}

// Frames change at about 0.2, 0.4 and 0.6 s. The samples are taken 0.05 s after each change, which
// leaves room for the switch to land on a later frame.
TEST_F(HostFacesTest, LoopCyclesFramesInHierarchyOrderUntilStopped) {
    auto& host = Make("Host");
    auto& faces = host.AddComponent<AnimationHostFaces>();
    std::vector<Engine::SceneObject*> frames;
    for (int i = 0; i < 3; ++i) {
        auto& object = Make("Frame" + std::to_string(i), &host);
        object.AddComponent<HostFace>().mouth = &Make("Mouth" + std::to_string(i), &object);
        object.AddComponent<HostFaceAnimationFrame>().length = 0.25f;  // 0.2 s at speed 1.25
        object.SetActive(false);
        frames.push_back(&object);
    }
    // One digit for each frame in creation order. It shows both which face is on and that no two
    // are on together.
    auto shown = [&] {
        std::string which;
        for (auto* frame : frames) which += frame->ActiveSelf() ? '1' : '0';
        return which;
    };
    faces.Stop();  // before any play: nothing to stop
    faces.Play();
    EXPECT_EQ(shown(), "100");
    AdvanceTo(0.25);
    EXPECT_EQ(shown(), "010");
    AdvanceTo(0.45);
    EXPECT_EQ(shown(), "001");
    AdvanceTo(0.65);
    EXPECT_EQ(shown(), "100");  // back to the first
    faces.Stop();
    // Time has to move on before the face is gone, because the running frame ends by cancellation
    // and not within Stop itself.
    AdvanceTo(0.7);
    EXPECT_EQ(shown(), "000");
    AdvanceTo(1.5);
    EXPECT_EQ(shown(), "000");
    faces.Stop();  // a second stop does nothing
}

// --- show/hide members ------------------------------------------------------------------------

TEST_F(ScriptedAnimationTest, ShowHideStopCompletesTheMoveAndCopiesTheState) {
    auto& button = Make("VexoButton");
    auto& vexo = button.AddComponent<AnimationShowHideVexoButton>();
    vexo.positionShown = {0.0f, 0.0f};
    vexo.positionHidden = {0.0f, -300.0f};
    vexo.timeToShow = 1.0f;
    vexo.timeToHide = 1.0f;

    // The action is chosen before playing, since Play takes no argument and reads it from here.
    vexo.SetCurrentAction(ShowOrHide::Show);
    vexo.Play();
    AdvanceTo(0.5);
    EXPECT_EQ(vexo.CurrentState(), ShowOrHide::None);
    // Out-back from the hidden place: past the shown place at half time.
    EXPECT_NEAR(Rect(button).AnchoredPosition().y, -300.0f + 300.0f * Engine::Evaluate(Ease::OutBack, 0.5f),
                1e-3f);
    vexo.Stop();
    EXPECT_EQ(Rect(button).AnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(vexo.CurrentState(), ShowOrHide::Show);

    // Hide starts from the shown place whatever the element's position.
    vexo.SetCurrentAction(ShowOrHide::Hide);
    Tween hide = vexo;  // converting starts it
    EXPECT_TRUE(hide.IsActive());
    // The hide began at 0.5 and lasts 1 s, so it ends at 1.5; 1.6 is safely past that.
    AdvanceTo(1.6);
    EXPECT_EQ(Rect(button).AnchoredPosition(), Vector2(0.0f, -300.0f));
    EXPECT_EQ(vexo.CurrentState(), ShowOrHide::Hide);

    // None snaps to the shown state in 0.01 s, and the state becomes None.
    vexo.SetCurrentAction(ShowOrHide::None);
    vexo.Play();
    time.Frame(Step);
    time.Frame(Step);
    EXPECT_EQ(Rect(button).AnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(vexo.CurrentState(), ShowOrHide::None);
}

// Play only prepares the tween. Its play event comes with the first frame, so a caller may still
// subscribe after Play and miss nothing.
TEST_F(ScriptedAnimationTest, PlayEventFiresWhenTheTweenStartsAndCompleteWhenItEnds) {
    auto& text = Make("RulesText");
    text.AddComponent<Engine::Text>().SetAlpha(0.0f);
    auto& fade = text.AddComponent<AnimationShowHideRulesText>();
    fade.timeToShow = 0.5f;
    std::vector<std::string> trace;
    fade.OnPlay->Subscribe([&] { trace.push_back("play"); });
    fade.OnComplete->Subscribe([&] { trace.push_back("complete"); });
    fade.SetCurrentAction(ShowOrHide::Show);
    fade.Play();
    EXPECT_TRUE(trace.empty());
    time.Frame(Step);
    EXPECT_EQ(trace, std::vector<std::string>{"play"});
    AdvanceTo(0.6);
    EXPECT_EQ(trace, (std::vector<std::string>{"play", "complete"}));
    EXPECT_FLOAT_EQ(text.GetComponent<Engine::Text>()->Alpha(), 1.0f);
}

// Stopping here means finishing: the alpha jumps from about half to 0 and the end action,
// switching the object off, runs within Stop without another frame.
TEST_F(ScriptedAnimationTest, DeactivatorStoppedHalfwaySwitchesItsObjectOff) {
    auto& object = Make("Label");
    object.AddComponent<Engine::Image>();
    auto& hide = object.AddComponent<AnimationHideGraphic>();
    hide.timeToFade = 1.0f;
    hide.Play();
    AdvanceTo(0.5);
    EXPECT_TRUE(object.ActiveSelf());
    hide.Stop();
    EXPECT_FLOAT_EQ(object.GetComponent<Engine::Image>()->Alpha(), 0.0f);
    EXPECT_FALSE(object.ActiveSelf());
}

// Input is blocked for the whole growth, so a half-grown item cannot be pressed. The group is
// checked after the first frame, midway, and after the 0.5 s are over.
TEST_F(ScriptedAnimationTest, ShowWithScaleLocksInputUntilItHasGrown) {
    auto& object = Make("Item");
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& show = object.AddComponent<AnimationShowWithScale>();
    show.timeToScale = 0.5f;
    show.Play();
    time.Frame(Step);
    EXPECT_FALSE(group.Interactable());
    EXPECT_GT(object.GetTransform().LocalScale().x, 0.0f);
    AdvanceTo(0.3);
    EXPECT_FALSE(group.Interactable());
    AdvanceTo(0.6);
    EXPECT_TRUE(group.Interactable());
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3::One());
}

// Item k starts at 0.1 + 0.25 * k, so at 0.1, 0.35 and 0.6 s. The delays count from the start of
// the circle and not from its end: the first item starts while the circle, which takes 0.2 s, is
// still growing.
TEST_F(ScriptedAnimationTest, SettingsCircleChainsItsItemsAtTheirDelays) {
    auto& circle = Make("Circle");
    auto& show = circle.AddComponent<AnimationShowSettingsCircle>();
    show.timeToScale = 0.2f;
    show.delayBeforeChained = 0.1f;
    show.delayInbetweenChained = 0.25f;
    std::vector<std::pair<int, double>> started;
    for (int k = 0; k < 3; ++k) {
        auto& item = Make("Item" + std::to_string(k), &circle);
        item.AddComponent<Engine::CanvasGroup>();
        auto& itemShow = item.AddComponent<AnimationShowWithScale>();
        itemShow.timeToScale = 0.2f;
        // `k` is captured by value because the loop changes it, while `started` is shared by
        // reference so that all items write to one list in the order they start.
        itemShow.OnPlay->Subscribe([&started, k, this] { started.emplace_back(k, Now()); });
        show.chainedAnimations.emplace_back(&itemShow);
    }
    show.Play();
    // Play sets the scale to zero at once, so the circle is not seen at full size before the first
    // frame.
    EXPECT_EQ(circle.GetTransform().LocalScale(), Vector3::Zero());
    AdvanceTo(1.0);
    ASSERT_EQ(started.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(started[static_cast<std::size_t>(k)].first, k);
        // The start is seen on a frame boundary, hence a tolerance of one frame plus a little for
        // rounding.
        EXPECT_NEAR(started[static_cast<std::size_t>(k)].second, 0.1 + 0.25 * k, Step + 1e-9);
    }
    EXPECT_EQ(circle.GetTransform().LocalScale(), Vector3::One());
}

// Each case sets up and plays one animation, then returns a check to run later. The checks hold
// pointers and references into the case's object, so they must be called before the next case
// resets the scene.
TEST_F(ScriptedAnimationTest, MembersReachTheirEndStates) {
    struct Case {
        const char* name;
        // Makes the member on `object`, plays it and answers whether `object` is as it ends.
        std::function<std::function<bool()>(Engine::SceneObject&)> play;
    };
    const Case cases[] = {
        {"ShowAnswer",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             auto& a = o.AddComponent<AnimationShowAnswer>();
             a.anchorPosHidden = {0.0f, -50.0f};
             a.anchorPosShown = {0.0f, 40.0f};
             a.timeToShow = 0.3f;
             a.Play();
             auto* rect = o.GetRectTransform();
             return [rect] { return rect->AnchoredPosition() == Vector2(0.0f, 40.0f); };
         }},
        {"ShowGraphic",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             auto& image = o.AddComponent<Engine::Image>();
             // The alpha is set before the animation is added because that is the moment it reads
             // its target. Set afterwards, the 0.6 would not be what it fades to.
             image.SetAlpha(0.6f);
             auto& a = o.AddComponent<AnimationShowGraphic>();  // takes 0.6 as its target
             a.timeToFade = 0.3f;
             a.Play();
             // Read now, while the play has just begun, because by the time the returned check
             // runs the image is visible again.
             const bool cleared = image.Alpha() == 0.0f;
             return [&image, cleared] { return cleared && std::abs(image.Alpha() - 0.6f) < 1e-6f; };
         }},
        {"ShowParametersSubMenu",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             auto& group = o.AddComponent<Engine::CanvasGroup>();
             auto& a = o.AddComponent<AnimationShowParametersSubMenu>();
             a.hiddenX = 400.0f;
             a.timeToMove = 0.3f;
             a.Play();
             auto* rect = o.GetRectTransform();
             return [rect, &group] {
                 return rect->AnchoredPosition() == Vector2(0.0f, 0.0f) && group.Interactable();
             };
         }},
        {"HideParametersSubMenu",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             auto& group = o.AddComponent<Engine::CanvasGroup>();
             auto& a = o.AddComponent<AnimationHideParametersSubMenu>();
             a.hiddenX = -400.0f;
             a.timeToMove = 0.3f;
             a.Play();
             auto* rect = o.GetRectTransform();
             return [rect, &group, &o] {
                 // The exact comparison with -400 holds because a finished move is set to its end
                 // value and not just brought near it.
                 return rect->AnchoredPosition().x == -400.0f && !group.Interactable() && !o.ActiveSelf();
             };
         }},
        {"ShowWithScaleAndRotate",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             o.AddComponent<Engine::CanvasGroup>();
             auto& a = o.AddComponent<AnimationShowWithScaleAndRotate>();
             a.timeToScale = 0.3f;
             a.rotationFrom = {0.0f, 0.0f, 90.0f};
             a.rotationTo = {0.0f, 0.0f, 0.0f};
             a.Play();
             auto* t = &o.GetTransform();
             return [t] {
                 // An angle of 0 may come back as slightly less than 360 through rounding, so both
                 // ends of the range are accepted.
                 const float z = t->LocalRotation().EulerZ();
                 return t->LocalScale() == Vector3::One() && (z < 1e-3f || z > 360.0f - 1e-3f);
             };
         }},
        {"HideSettingsCircle",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             auto& a = o.AddComponent<AnimationHideSettingsCircle>();
             a.delayBeforeScale = 0.1f;
             a.timeToScale = 0.2f;
             a.Play();
             auto* t = &o.GetTransform();
             return [t, &o] { return t->LocalScale() == Vector3::Zero() && !o.ActiveSelf(); };
         }},
        {"RulesSlideFromLeft",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             // The start position gives the slide its resting place: from the left with an offset
             // of 500 it begins at 0 - 500 = -500 and returns to 0. The y of 33 shows that the
             // slide leaves height alone.
             o.GetRectTransform()->SetAnchoredPosition({0.0f, 33.0f});
             auto& a = o.AddComponent<AnimationShowHideRulesSlide>();
             a.xOffset = 500.0f;
             a.timeToSlide = 0.3f;
             a.CurrentDirection = AnimationShowHideRulesSlide::Direction::FromLeft;
             // Converting both starts the slide and moves the element to its outside place at
             // once, which `placed` records before time passes.
             Tween slide = a;
             auto* rect = o.GetRectTransform();
             const bool placed = rect->AnchoredPosition() == Vector2(-500.0f, 33.0f);
             // Its tween carries no id: Stop does not reach it.
             a.Stop();
             return [rect, placed, slide] {
                 return placed && slide.IsComplete() && rect->AnchoredPosition() == Vector2(0.0f, 33.0f);
             };
         }},
        {"TopItemWhoseObjectIsGone",
         [](Engine::SceneObject& o) -> std::function<bool()> {
             auto& a = o.AddComponent<AnimationShowHideGameplayTopItem>();
             a.SetCurrentAction(ShowOrHide::Show);
             // The object goes away after the action is chosen but before the tween is made. The
             // conversion then yields a tween of zero length that is already complete, so a
             // sequence built on it would not wait.
             o.Destroy();
             Tween empty = a;
             return [empty] { return empty.Duration() == 0.0 && empty.IsComplete(); };
         }},
    };
    for (const auto& c : cases) {
        Engine::SceneManager::Main().Reset();
        Testing::VirtualTime local;
        auto done = c.play(Make(c.name));
        // The 40 frames must outlast the longest case, which is 0.3 s, for example 0.1 s of delay
        // plus 0.2 s of scaling for HideSettingsCircle. Raise the count if a slower case is added.
        for (int i = 0; i < 40; ++i) local.Frame(Step);
        EXPECT_TRUE(done()) << c.name;
    }
}

// --- the others -------------------------------------------------------------------------------

TEST_F(ScriptedAnimationTest, ChestBumpStoppedHalfwayKeepsItsPartialScale) {
    // The bump grows to 1.1 in 0.25 s and shrinks back in another 0.25 s. Stopped at 0.37 it is
    // 0.12 s into the way back: 1.1 - 0.1 * 0.12 / 0.25 = 1.052, and that scale remains instead of
    // jumping to 1.
    auto& chest = Make("Chest");
    auto& bump = chest.AddComponent<AnimationChestEnhance>();
    bump.Play();
    AdvanceTo(0.25);
    EXPECT_NEAR(chest.GetTransform().LocalScale().x, 1.1f, 1e-5f);
    AdvanceTo(0.37);
    bump.Stop();
    AdvanceTo(1.0);
    EXPECT_NEAR(chest.GetTransform().LocalScale().y, 1.1f - 0.1f * 0.12f / 0.25f, 1e-4f);
}

TEST_F(ScriptedAnimationTest, CloudSwingsAroundItsPlaceAndStaysWhereStopped) {
    auto& cloud = Make("Cloud");
    Rect(cloud).SetAnchoredPosition({100.0f, 5.0f});
    auto& clouds = cloud.AddComponent<AnimationUniverseClouds>();
    clouds.xRange = 20.0f;
    clouds.time = 1.0f;
    Engine::Random::Shared().Seed(7);
    // A second generator with the same seed foretells the draw that Play makes from the shared
    // one, so the test knows the starting side without fixing it. Nothing else may draw from the
    // shared generator in between.
    const bool left = Engine::Random(7).Value() < 0.5f;
    clouds.Play();
    // The cloud is placed at one end of its range at once: 100 - 20 = 80 or 100 + 20 = 120. It
    // crosses to the other end in 1 s and is back in the middle at 1.5 s.
    EXPECT_FLOAT_EQ(Rect(cloud).AnchoredPosition().x, left ? 80.0f : 120.0f);
    AdvanceTo(1.0);
    EXPECT_NEAR(Rect(cloud).AnchoredPosition().x, left ? 120.0f : 80.0f, 1e-3f);
    AdvanceTo(1.5);
    EXPECT_NEAR(Rect(cloud).AnchoredPosition().x, 100.0f, 1e-3f);  // on its way back
    clouds.Stop();
    AdvanceTo(2.0);
    EXPECT_NEAR(Rect(cloud).AnchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Rect(cloud).AnchoredPosition().y, 5.0f);
}

// The pose is applied immediately, so it is checked without a frame. The halo is a looping pulse:
// its scale rises from 0 to 0.8 in about 0.39 s and falls back in the same time.
TEST_F(ScriptedAnimationTest, GameplayTimerPoseAndHalo) {
    auto& root = Make("Timer");
    auto& timerObject = Make("Clock", &root);
    auto& halo = Make("Halo", &root);
    auto& timer = root.AddComponent<AnimationGameplayTimer>();
    timer.timerObj = &Rect(timerObject);
    timer.haloImage = &Rect(halo);
    timer.anchorPosTilted = {4.0f, 2.0f};
    timer.rotationTilted = 10.0f;
    timer.scaleTilted = 1.2f;

    timer.SetIsTilted(true);
    EXPECT_EQ(Rect(timerObject).AnchoredPosition(), Vector2(4.0f, 2.0f));
    EXPECT_NEAR(Rect(timerObject).LocalRotation().EulerZ(), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Rect(timerObject).LocalScale().z, 1.2f);

    timer.SetHalo(true);
    AdvanceTo(0.2);
    const float pulsing = Rect(halo).LocalScale().x;
    EXPECT_GT(pulsing, 0.0f);
    // Without this rule, code that sets the halo again and again would keep throwing the pulse
    // back to 0.
    timer.SetHalo(true);  // already on: the pulse goes on untouched
    EXPECT_FLOAT_EQ(Rect(halo).LocalScale().x, pulsing);
    AdvanceTo(0.39);
    EXPECT_NEAR(Rect(halo).LocalScale().x, 0.8f, 1e-3f);
    AdvanceTo(0.78);
    EXPECT_NEAR(Rect(halo).LocalScale().x, 0.0f, 1e-3f);  // yoyo

    timer.SetHalo(false);
    timer.SetHalo(true);  // off then on restarts from 0
    EXPECT_FLOAT_EQ(Rect(halo).LocalScale().x, 0.0f);

    // The capture has to exist before Play, which logs a message here instead of starting
    // anything.
    Engine::LogCapture log;
    timer.Play();
    EXPECT_TRUE(log.Contains("[AnimationGameplayTimer] There is no default *Play* mode."));
    timer.IntTime = 7;
    // Stop is also a reset: it clears the time, the tilt and the halo. The later look at 1.5 s
    // shows that no pulse is still running on the halo.
    timer.Stop();
    EXPECT_FALSE(timer.IntTime.has_value());
    EXPECT_FALSE(timer.IsTilted());
    EXPECT_FALSE(timer.Halo());
    AdvanceTo(1.5);
    EXPECT_FLOAT_EQ(Rect(halo).LocalScale().x, 0.0f);
}

// A view whose Init and Dispose the test calls.
class TestView : public Engine::TemplateComponent<TestView, View> {
public:
    static constexpr std::string_view Name = "TestView";
};

// The item is created under the view and kept inactive while its fields are set, so its first
// enabling already sees playOnEnable and can reach the view's events.
TEST_F(ScriptedAnimationTest, PlaysOnEnableAndViewInitAndStopsOnViewDispose) {
    auto& root = Make("Popup");
    auto& view = root.AddComponent<TestView>();
    auto& item = Make("Item", &root);
    item.SetActive(false);
    item.AddComponent<Engine::Image>();
    auto& fade = item.AddComponent<AnimationHideGraphic>();
    fade.playOnEnable = true;
    fade.stopOnDisable = true;
    fade.timeToFade = 1.0f;
    int plays = 0;
    fade.OnPlay->Subscribe([&] { ++plays; });

    item.SetActive(true);  // plays on enable
    time.Frame(Step);
    EXPECT_EQ(plays, 1);
    view.OnInit.Raise();  // and again when the view is initialised
    time.Frame(Step);
    EXPECT_EQ(plays, 2);
    // The second fade is only one frame old and lasts 1 s, so the object can be off here only
    // because stopping completed it.
    view.OnDispose.Raise();  // stopping completes: the deactivator switches its object off
    EXPECT_FALSE(item.ActiveSelf());
}

TEST_F(ButtonLightsTest, ThePerFrameCheckEndsWithTheView) {
    auto& popup = Make("Popup");
    auto& view = popup.AddComponent<TestView>();
    auto& lights = MakeLights(7, false, &popup);  // its hook belongs to the view
    // Play has not been called in this test, so the lights coming on show that the check runs by
    // itself once the component is awake.
    lights.AllLightsEnabled = true;
    time.Frame(Step);
    EXPECT_EQ(Lit(), "1111111");

    view.GetDisposableChunk().Dispose();
    // Seeds the snake so that a wrongly started pattern would show as "1011111". A blink also
    // begins with every light on and would go unnoticed.
    SeedNextDraw(1, 3);
    lights.AllLightsEnabled = false;  // no longer looked at
    time.Frame(Step);
    time.Frame(Step);
    EXPECT_EQ(Lit(), "1111111");
}

// The knob and anchors are siblings, and their positions are compared in world space. The toggle
// is off at first, so the knob must begin at the Off anchor.
TEST_F(ScriptedAnimationTest, ToggleKnobMovesToTheChosenAnchor) {
    auto& row = Make("Row");
    auto& toggle = row.AddComponent<Engine::Toggle>();
    auto& off = Make("Off", &row);
    auto& on = Make("On", &row);
    auto& knob = Make("Knob", &row);
    Rect(off).SetAnchoredPosition({-50.0f, 0.0f});
    Rect(on).SetAnchoredPosition({50.0f, 0.0f});
    auto& mover = row.AddComponent<AnimationToggle>();
    mover.target = &knob.GetTransform();
    mover.onDisabled = &off.GetTransform();
    mover.onEnabled = &on.GetTransform();
    time.Frame(Step);  // starts: placed at once
    EXPECT_NEAR(knob.GetTransform().Position().x, off.GetTransform().Position().x, 1e-3f);

    toggle.SetIsOn(true);
    // Unlike the first placement, a change of the toggle is given time to move the knob; the move
    // must be over by 0.4 s.
    AdvanceTo(0.4);
    EXPECT_NEAR(knob.GetTransform().Position().x, on.GetTransform().Position().x, 1e-3f);
}

}  // namespace
}  // namespace Vexo
