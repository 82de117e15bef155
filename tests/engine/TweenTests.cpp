/*
 * Checks eases, single tweens, sequences, killing, awaiting and key curves against values worked
 * out by hand. Most tests make tweens, run a virtual clock in frames of Step and compare the
 * variables that the setters wrote. A tween reads its start value on its first frame and not when
 * it is made, and many of the expected numbers rest on that. Running tweens are held by the shared
 * TweenManager, so a test need not keep a handle for a tween to go on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "support/VirtualTime.h"

namespace Vexo::Engine {
namespace {

using Testing::VirtualTime;

// A frame length that binary floating point holds exactly, so sampled times are exact.
constexpr double Step = 1.0 / 16.0;

class TweenTest : public ::testing::Test {
protected:
    // Pass multiples of Step, as all callers here do, so that the last frame falls exactly on the
    // wanted time.
    void Advance(double seconds) { time.Advance(seconds, Step); }
    // Inside a callback this is the time of the frame that runs it, which may be later than the
    // time the callback was placed at.
    double Now() { return time.Clock().Time(); }

    // A float property with its getter and setter.
    Tween FloatTo(float& value, float end, double duration, Ease ease = Ease::Linear) {
        // Both lambdas refer to the caller's variable, so it must outlive every frame in which the
        // tween runs. The ease is linear unless asked otherwise, which makes the expected values
        // plain proportions.
        return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                 duration)
            .SetEase(ease);
    }

    VirtualTime time;
};

// --- eases ---------------------------------------------------------------------------------

struct EaseCase {
    // One sample of a curve: the ease, the progress put in and the value that should come out.
    Ease ease;
    float t;
    double expected;
};

constexpr double Pi = std::numbers::pi;
constexpr double C1 = 1.70158;
// One more than C1, so that C3 * t^3 - C1 * t^2 is exactly 1 at t = 1.
constexpr double C3 = C1 + 1.0;

// Four parabolas that meet at the value 1. As 2.75 squared is 7.5625, the first gives 1 at t = 1 /
// 2.75, and the second starts there with 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1. The
// added constants are the low points of the later bounces.
double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

TEST(EaseTest, MatchesTheStandardFormulas) {
    // The in and out forms mirror each other, so InBounce at 0.4 is 1 - OutBounce(0.6). The
    // elastic rows are chosen so that the power is 2^-3: -10 * 0.3 for the out form and 10 * 0.7 -
    // 10 for the in form.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3},
        {Ease::InQuad, 0.5f, 0.25},
        {Ease::OutQuad, 0.5f, 0.75},
        {Ease::InOutQuad, 0.25f, 0.125},
        {Ease::InOutQuad, 0.75f, 0.875},
        {Ease::InCubic, 0.5f, 0.125},
        {Ease::OutCubic, 0.5f, 0.875},
        {Ease::InOutCubic, 0.25f, 0.0625},
        {Ease::InSine, 0.5f, 1.0 - std::cos(Pi / 4.0)},
        {Ease::OutSine, 0.25f, std::sin(Pi / 8.0)},
        {Ease::InOutSine, 0.25f, (1.0 - std::cos(Pi / 4.0)) / 2.0},
        {Ease::InBack, 0.5f, C3 * 0.125 - C1 * 0.25},
        {Ease::InBack, 0.2f, C3 * 0.008 - C1 * 0.04},
        {Ease::OutBack, 0.5f, 1.0 + C3 * -0.125 + C1 * 0.25},
        {Ease::OutBack, 0.8f, 1.0 + C3 * -0.008 + C1 * 0.04},
        {Ease::OutBounce, 0.3f, OutBounce(0.3)},
        {Ease::OutBounce, 0.5f, OutBounce(0.5)},
        {Ease::OutBounce, 0.95f, OutBounce(0.95)},
        {Ease::InBounce, 0.4f, 1.0 - OutBounce(0.6)},
        {Ease::InOutBounce, 0.25f, (1.0 - OutBounce(0.5)) / 2.0},
        {Ease::OutElastic, 0.3f, std::pow(2.0, -3.0) * std::sin((3.0 - 0.75) * 2.0 * Pi / 3.0) + 1.0},
        {Ease::InElastic, 0.7f, -std::pow(2.0, -3.0) * std::sin((7.0 - 10.75) * 2.0 * Pi / 3.0)},
        // Out of range progress is clamped.
        {Ease::OutBack, -0.5f, 0.0},
        {Ease::InQuad, 1.5f, 1.0},
    };
    for (const auto& c : cases) {
        // The tolerance covers progress given in single precision, where 0.3f is not quite 0.3,
        // against values computed in double.
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << ToString(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Counts through the enumerators from 0, so it relies on InOutElastic being the last one. An
    // ease added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0, 1e-6) << ToString(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0, 1e-6) << ToString(ease);
    }
    // The back curves overshoot: below 0 early for in-back, above 1 late for out-back.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    // About 1.046, the mirror image of the -0.046 that the in-back curve gives at 0.2.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

// --- single tweens -------------------------------------------------------------------------

TEST_F(TweenTest, StartsFromThePropertyValueWhenItStartsAndUsesTheDefaultEase) {
    // The start value must be the 2 set after the tween is made. Starting from the first 0 would
    // give 7.5 at half time instead of 8.
    float value = 0.0f;
    auto tween = Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0);
    value = 2.0f;  // changed after the tween was made, before its first frame
    Advance(0.5);
    // Default ease is out-quad: 2 + 8 * 0.75.
    EXPECT_FLOAT_EQ(value, 8.0f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
    // A finished tween has left the manager by the end of its last frame.
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(TweenTest, IntegerTweensMoveInWholeSteps) {
    // With 16 frames for 4 units the value moves a quarter of a unit per frame, so the setter gets
    // most numbers several times.
    int head = 0;
    std::vector<int> seen;
    Tweens::To<int>([&] { return head; },
                    [&](const int& v) {
                        head = v;
                        // Stores a number only when it differs from the last one, which leaves the
                        // order of the steps without the repeats.
                        if (seen.empty() || seen.back() != v) seen.push_back(v);
                    },
                    4, 1.0)
        .SetEase(Ease::Linear);
    Advance(1.0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(TweenLoopTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        double at;
        float expected;
    };
    // Traced for yoyo with passes of one second: 1.25 is a quarter into the second pass, which
    // runs backwards, so 0.75; 2.25 is a quarter into the third, forwards again, so 0.25. After an
    // odd number of passes it rests at the end value 1.
    const Case cases[] = {
        {LoopType::Restart, 0.5, 0.5f}, {LoopType::Restart, 1.25, 0.25f}, {LoopType::Restart, 2.75, 0.75f},
        {LoopType::Yoyo, 0.5, 0.5f},    {LoopType::Yoyo, 1.25, 0.75f},    {LoopType::Yoyo, 1.75, 0.25f},
        {LoopType::Yoyo, 2.25, 0.25f},  {LoopType::Yoyo, 3.0, 1.0f},
    };
    for (const auto& c : cases) {
        // Each case gets its own clock, since its time counts from the start of its own tween.
        VirtualTime local;
        float value = 0.0f;
        int completions = 0;
        Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completions; });
        local.Advance(c.at, Step);
        EXPECT_FLOAT_EQ(value, c.expected)
            << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at " << c.at;
        // The callback belongs to the whole tween, so it runs once after the third pass and not at
        // the end of each pass.
        EXPECT_EQ(completions, c.at >= 3.0 ? 1 : 0);
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingUntilKilled) {
    float value = 0.0f;
    // A loop count of -1 repeats without end, so only a kill stops this tween.
    auto tween = FloatTo(value, 1.0f, 0.5).SetLoops(-1, LoopType::Yoyo);
    Advance(10.25);  // 20 passes and half of the 21st, which plays forwards
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    Advance(0.125);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, AdditiveTweensBlendAndKeepWhatTheyAddedWhenKilled) {
    float value = 1.0f;
    auto get = [&] { return value; };
    auto set = [&](const float& v) { value = v; };
    // By adds its change to whatever the property holds, so two such tweens on one value sum up
    // instead of overwriting each other.
    Tweens::By<float>(get, set, 0.5f, 1.0).SetEase(Ease::Linear);
    auto second = Tweens::By<float>(get, set, 2.0f, 1.0).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 1.0f + 0.25f + 1.0f);
    second.Kill();
    Advance(0.5);
    // The first tween has added its full 0.5. The second was killed halfway, and the 1.0 it had
    // added by then is not taken back.
    EXPECT_FLOAT_EQ(value, 1.0f + 0.5f + 1.0f);
}

TEST_F(TweenTest, LaterStartedTweenWinsEveryFrame) {
    float value = 0.0f;
    // The earlier tween is longer: without start order it would override at the end.
    FloatTo(value, 100.0f, 2.0);
    Advance(0.5);
    FloatTo(value, -1.0f, 1.0);
    Advance(0.25);
    // The later tween started in the frame after it was made, from the value the earlier one
    // had set in that frame (at 0.5625 s), and leads from there.
    const float start = 100.0f * 0.5625f / 2.0f;
    // The start is 28.125, and a quarter of the way to -1 gives 20.84375.
    EXPECT_FLOAT_EQ(value, start + (-1.0f - start) * 0.25f);
    Advance(0.75);
    EXPECT_FLOAT_EQ(value, -1.0f);
    Advance(0.25);  // the earlier one runs alone again
    // The earlier tween kept its own time while it was covered: 1.75 of its 2 seconds have passed,
    // so it shows 87.5 and does not resume from -1.
    EXPECT_FLOAT_EQ(value, 87.5f);
}

TEST_F(TweenTest, TimeScaleAndRealTimeTweens) {
    float scaled = 0.0f;
    float real = 0.0f;
    FloatTo(scaled, 1.0f, 1.0);
    FloatTo(real, 1.0f, 1.0).SetIgnoreTimeScale();
    time.Clock().SetTimeScale(0.0f);
    // Eight frames are half a real second, while scaled time stands still.
    time.Frames(8, Step);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    time.Clock().SetTimeScale(1.0f);
}

TEST_F(TweenTest, DelayedCallsAndEmptyTweensWaitForTheNextFrame) {
    int calls = 0;
    // Even with no delay the call is not made from inside DelayedCall; it waits for a frame.
    Tweens::DelayedCall(0.0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    time.Frame(Step);
    EXPECT_EQ(calls, 1);

    Tweens::DelayedCall(0.25, [&] { ++calls; });
    // Three of the four frames that make up the delay, so the call is due in the next one.
    Advance(0.1875);
    EXPECT_EQ(calls, 1);
    Advance(Step);
    EXPECT_EQ(calls, 2);

    // A tween without length still counts as active until a frame has processed it.
    auto empty = Tweens::Empty(0.0).SetIgnoreTimeScale();
    EXPECT_TRUE(empty.IsActive());
    time.Frame(Step);
    EXPECT_TRUE(empty.IsComplete());
}

TEST_F(TweenTest, SettingACallbackReplacesThePreviousOne) {
    float value = 0.0f;
    std::vector<std::string> trace;
    // Each kind of callback has a single place, so the second call to a setter drops the first
    // function and does not add to it.
    FloatTo(value, 1.0f, 0.25)
        .OnStart([&] { trace.push_back("start 1"); })
        .OnStart([&] { trace.push_back("start 2"); })
        .OnComplete([&] { trace.push_back("complete 1"); })
        .OnComplete([&] { trace.push_back("complete 2"); });
    Advance(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"start 2", "complete 2"}));
}

// --- sequences -----------------------------------------------------------------------------

TEST_F(TweenTest, SequenceAppendInsertIntervalsAndCallbacksFallOnTheirTimes) {
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::pair<std::string, double>> trace;
    // Notes what happened together with the frame time, so the trace checks the order and the
    // moments at once.
    auto mark = [&](std::string what) { trace.emplace_back(std::move(what), Now()); };

    auto sequence = Tweens::NewSequence();
    // Covers 0.5 to 1.5, which moves the end of the sequence to 1.5 for the Append that follows.
    sequence.Insert(0.5, FloatTo(a, 1.0f, 1.0).OnStart([&] { mark("a starts"); }));
    sequence.Append(FloatTo(b, 1.0f, 0.5).OnStart([&] { mark("b starts"); }));  // after a: 1.5
    sequence.InsertCallback(0.25, [&] { mark("call at 0.25"); });
    sequence.AppendInterval(0.5);
    sequence.AppendCallback([&] { mark("call at end"); });  // 1.5 + 0.5 + 0.5
    // Added last but runs first: the position on the timeline decides, not the order of the calls.
    sequence.InsertCallback(0.0, [&] { mark("call at 0"); });
    sequence.OnComplete([&] { mark("complete"); });
    // Callbacks take no time, so only the tweens and the interval count: 1.5 + 0.5 + 0.5.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);

    Advance(1.0);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Advance(2.0);
    // The callback at 0 is noted at Step because the first frame already ends there. At 2.5 the
    // last callback comes before the completion of the whole sequence. The times can be compared
    // exactly because Step is exact in binary.
    const std::vector<std::pair<std::string, double>> expected = {
        {"call at 0", Step}, {"call at 0.25", 0.25}, {"a starts", 0.5},
        {"b starts", 1.5},   {"call at end", 2.5},   {"complete", 2.5},
    };
    EXPECT_EQ(trace, expected);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, SequenceItemTakesItsStartValueWhenTheTimelineReachesIt) {
    float value = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence.InsertCallback(0.0, [&] { value = 0.0f; });  // a preset step, then the tween
    sequence.Insert(0.0, FloatTo(value, 1.0f, 1.0));
    sequence.Insert(1.0, FloatTo(value, 3.0f, 1.0));
    // Set after building, to show that no start value was read yet. The callback at 0 puts the
    // value back to 0 before the first tween reads it; a start from 9 would give 5 at half time.
    value = 9.0f;
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Advance(1.0);
    EXPECT_FLOAT_EQ(value, 2.0f);  // the second tween started from 1
}

TEST_F(TweenTest, NestedLoopingSequencesRunTheirCallbacksEveryPass) {
    // Lights on at 0, off at 0.25, a pause of 0.25; three passes.
    std::vector<std::pair<bool, double>> trace;
    auto blink = Tweens::NewSequence();
    blink.InsertCallback(0.0, [&] { trace.emplace_back(true, Now()); });
    blink.InsertCallback(0.25, [&] { trace.emplace_back(false, Now()); });
    // The callback at 0.25 already stretches the sequence to 0.25, so the interval runs from there
    // to 0.5, the length of one pass.
    blink.AppendInterval(0.25);
    blink.SetLoops(3, LoopType::Restart);
    float after = 0.0f;
    auto outer = Tweens::NewSequence();
    outer.Append(blink).Append(FloatTo(after, 1.0f, 0.5));
    // A looping item counts with all its passes: 3 * 0.5, plus 0.5 for the tween after it.
    EXPECT_DOUBLE_EQ(outer.Duration(), 2.0);
    Advance(2.0);
    // Only the very first callback is late by a frame; the later passes begin at 0.5 and 1.0,
    // where a frame ends exactly.
    const std::vector<std::pair<bool, double>> expected = {{true, Step},  {false, 0.25}, {true, 0.5},
                                                           {false, 0.75}, {true, 1.0},   {false, 1.25}};
    EXPECT_EQ(trace, expected);
    EXPECT_FLOAT_EQ(after, 1.0f);
    EXPECT_TRUE(outer.IsComplete());
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweens) {
    float value = 1.0f;
    auto loop = Tweens::NewSequence();
    loop.Append(
        Tweens::FromTo<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 2.0f, 0.5)
            .SetEase(Ease::Linear));
    loop.Append(FloatTo(value, 1.0f, 0.5));
    loop.AppendInterval(0.5);
    // One pass lasts 1.5 s: up from 1 to 2, back down to 1, then a pause.
    loop.SetLoops(-1);
    // The times 1.75 and 2.25 lie 0.25 and 0.75 into the second pass, so they must repeat the
    // first two values. That holds only if both tweens are rewound at the start of the pass.
    const std::pair<double, float> samples[] = {{0.25, 1.5f}, {0.75, 1.5f}, {1.25, 1.0f},
                                                {1.75, 1.5f}, {2.25, 1.5f}, {2.5, 1.0f}};
    double at = 0.0;
    for (const auto& [when, expected] : samples) {
        Advance(when - at);
        at = when;
        EXPECT_FLOAT_EQ(value, expected) << "at " << when;
    }
}

TEST_F(TweenTest, RefusesItemsThatStartedOrBelongToAnotherSequence) {
    float value = 0.0f;
    auto item = FloatTo(value, 1.0f, 1.0);
    auto first = Tweens::NewSequence().Append(item);
    // The item already belongs to the first sequence, so this call adds nothing and the second one
    // keeps a length of 0.
    auto second = Tweens::NewSequence().Append(item);
    EXPECT_DOUBLE_EQ(first.Duration(), 1.0);
    EXPECT_DOUBLE_EQ(second.Duration(), 0.0);
    time.Frame(Step);
    first.Append(FloatTo(value, 5.0f, 1.0));  // too late: the sequence has started
    EXPECT_DOUBLE_EQ(first.Duration(), 1.0);
}

// --- kill, ids, awaiting -------------------------------------------------------------------

TEST_F(TweenTest, KillWithoutCompletingLeavesValuesAndSkipsCallbacks) {
    float value = 0.0f;
    int steps = 0;
    int completions = 0;
    auto sequence = Tweens::NewSequence();
    sequence.Append(FloatTo(value, 1.0f, 1.0));
    sequence.AppendCallback([&] { ++steps; });
    sequence.OnComplete([&] { ++completions; });
    Advance(0.5);
    // Half a second before the callback placed at 1.0. The full second run afterwards shows that
    // neither it nor the completion callback comes late.
    sequence.Kill(false);
    Advance(1.0);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndRunsCallbacks) {
    float value = 0.0f;
    float later = 0.0f;
    int steps = 0;
    int completions = 0;
    int itemCompletions = 0;
    auto sequence = Tweens::NewSequence();
    // The out-back curve is already above 1 at half time, at about 1.088, so the 1 expected below
    // shows a jump to the end value and not a leftover sample.
    sequence.Append(FloatTo(value, 1.0f, 1.0, Ease::OutBack));
    sequence.AppendCallback([&] { ++steps; });
    sequence.Append(FloatTo(later, 4.0f, 1.0).OnComplete([&] { ++itemCompletions; }));
    sequence.OnComplete([&] { ++completions; });
    Advance(0.5);
    // Plays out the rest of the timeline at once: the step callback, the item that had not begun
    // yet with its own completion callback, and last the sequence's completion.
    sequence.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(later, 4.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(itemCompletions, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(TweenTest, KillByIdOrTargetReachesOnlyThoseTweens) {
    int owner = 0;
    int other = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // The id is only an address used for matching, so two tweens may share it and be killed
    // together.
    FloatTo(a, 1.0f, 1.0).SetId(&owner);
    FloatTo(b, 1.0f, 1.0).SetId(&owner).SetLoops(-1);
    FloatTo(c, 1.0f, 1.0).SetId(&other).SetTarget(&c);
    Advance(0.5);
    EXPECT_EQ(Tweens::Kill(&owner, true), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);  // an endless tween completes its current pass
    // The two tweens left with the first kill, so the same id now matches nothing.
    EXPECT_EQ(Tweens::Kill(&owner), 0);
    // The target is matched separately from the id; this tween carries both and survived the kills
    // by the other id.
    EXPECT_EQ(Tweens::KillTarget(&c), 1);
    Advance(0.5);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(TweenTest, LinkedTweenEndsWithItsOwner) {
    float value = 0.0f;
    auto owner = std::make_shared<int>(0);
    auto tween = FloatTo(value, 1.0f, 1.0).SetLink(owner);
    Advance(0.25);
    // Gives up the only shared owner. The link must not keep the object alive, or the tween would
    // run on; as it is, the value stays at 0.25.
    owner.reset();
    Advance(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsKilled());
}

// The tween handle and the token are taken by value, so the coroutine keeps its own copies while
// it is suspended. The trace is a plain pointer and must outlive the task. Waiting returns
// normally for a finished and for a killed tween alike, so IsComplete is asked to tell them apart;
// a cancelled token arrives as an exception.
Task<void> AwaitTween(Tween tween, CancellationToken token, std::vector<std::string>* trace) {
    try {
        co_await tween.AwaitCompletion(token);
        trace->push_back(tween.IsComplete() ? "completed" : "ended");
    } catch (const OperationCanceled&) {
        trace->push_back("canceled");
    }
}

TEST_F(TweenTest, AwaitingEndsOnCompletionOrKillAndACancelledTokenKills) {
    float value = 0.0f;
    std::vector<std::string> trace;

    auto done = AwaitTween(FloatTo(value, 1.0f, 0.5), {}, &trace);
    Advance(0.5);
    EXPECT_TRUE(done.IsCompleted());

    auto killedTween = FloatTo(value, 2.0f, 1.0);
    auto killed = AwaitTween(killedTween, {}, &trace);
    Advance(0.25);
    killedTween.Kill();
    // No frame runs in between, so Kill itself resumes the waiting coroutine before it returns.
    EXPECT_TRUE(killed.IsCompleted());

    CancellationSource source;
    auto cancelledTween = FloatTo(value, 3.0f, 1.0);
    auto cancelled = AwaitTween(cancelledTween, source.Token(), &trace);
    Advance(0.25);
    // Cancelling resumes the waiter in the same way and also kills the tween it waited for.
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelledTween.IsKilled());

    // An already ended tween is awaited at once.
    auto late = AwaitTween(killedTween, {}, &trace);
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(trace, (std::vector<std::string>{"completed", "ended", "canceled", "ended"}));
}

TEST_F(TweenTest, TweensMadeInACallbackStartOnTheNextFrame) {
    float value = 0.0f;
    float second = 0.0f;
    // The second tween is made during the frame at 0.25 and does not move in it. One frame later
    // it has covered a sixteenth of a second out of a quarter, which is 0.25.
    FloatTo(value, 1.0f, 0.25).OnComplete([&] { FloatTo(second, 1.0f, 0.25); });
    Advance(0.25);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Advance(Step);
    EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTimelineGoesOn) {
    // Must exist before the frames run, so that it catches the entry written when the callback
    // throws.
    LogCapture log;
    float value = 0.0f;
    bool later = false;
    auto sequence = Tweens::NewSequence();
    // Stands first on the timeline, so the tween and the last callback can run only if the
    // exception is stopped at this step.
    sequence.AppendCallback([] { throw std::runtime_error("no host"); });
    sequence.Append(FloatTo(value, 1.0f, 0.25));
    sequence.AppendCallback([&] { later = true; });
    Advance(0.5);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "[Tween] A callback failed: no host"));
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(later);
}

// --- curve ---------------------------------------------------------------------------------

TEST(CurveTest, HermiteThroughKeysAndClampedOutside) {
    // Each key holds a time, a value and two tangents; with all tangents 0 the curve levels out at
    // every key.
    const Curve flat{{0.0f, 0.0f, 0.0f, 0.0f}, {0.25f, 2.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 2.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.125f), 1.0f);  // the midpoint of a flat-tangent segment
    // The time 0.0625 is a quarter of the first segment, so u = 0.25 and 3u^2 - 2u^3 uses 0.0625
    // as u^2 and 0.015625 as u^3. The result is 2 * 0.15625 = 0.3125.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.0625f), 2.0f * (3.0f * 0.0625f - 2.0f * 0.015625f));
    EXPECT_FLOAT_EQ(flat.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(2.0f), 0.0f);

    // With tangents matching a line, the curve is that line.
    const Curve line{{0.0f, 1.0f, 2.0f, 2.0f}, {1.0f, 3.0f, 2.0f, 2.0f}};
    EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 1.6f);
    // A curve without keys yields 0.
    EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.5f), 0.0f);
}

}  // namespace
}  // namespace Vexo::Engine
