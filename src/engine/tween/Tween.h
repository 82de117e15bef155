#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"

namespace Vexo::Engine {

enum class LoopType : std::uint8_t {
    Restart,  // every pass starts again from the beginning
    Yoyo,     // every other pass plays backwards
};

// What a tween is killed by: usually the animation component that made it.
using TweenId = const void*;

class TweenManager;

namespace detail {

// One node of the tween tree: a value tween, a callback or a sequence of nodes. Time is kept
// as the position inside the full duration (all passes); every move renders the passes it
// crosses, so a frame that jumps past a loop boundary or a callback still runs them.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Configuration, fixed once the node has started.
    double duration = 0.0;  // one pass
    int loops = 1;          // -1: for ever
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;  // before the first pass; top-level nodes only
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    TweenId id = nullptr;
    const void* target = nullptr;
    std::weak_ptr<const void> link;  // killed once this expires
    bool linked = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    // State.
    bool nested = false;     // owned by a sequence, not updated by the manager
    bool started = false;    // start value taken, start callback run
    bool completed = false;  // reached the end (a nested node again after a rewind)
    bool killed = false;
    double position = 0.0;  // inside [0, FullDuration()]
    double delayElapsed = 0.0;
    bool entered = false;  // false until the current pass has rendered once

    bool IsInfinite() const { return loops < 0; }
    double FullDuration() const {
        if (IsInfinite()) return std::numeric_limits<double>::infinity();
        return duration * (loops < 1 ? 1 : loops);
    }
    bool IsActive() const { return !killed && !completed; }

    // Moves the node to `to` (clamped to its full duration), running what lies in between.
    void Goto(double to);
    // Top-level step of one frame.
    void Advance(double seconds);
    // Back to position 0 without callbacks (a sequence that starts a new pass).
    void Rewind();
    // Jumps to the end (the end of the current pass for an endless node) and completes.
    void CompleteNow();
    void Kill(bool complete);

    void AddWaiter(TaskCompletionSource<void> waiter) { waiters_.push_back(std::move(waiter)); }

protected:
    // Takes the start value.
    virtual void Startup() {}
    // Renders one pass from local time `from` to `to` (backwards when to < from). `from` is
    // -1 (forward) or duration + 1 (backward) when the pass has just been entered.
    virtual void Render(double from, double to) = 0;
    // Puts the node back to the state of its beginning (no callbacks run).
    virtual void RewindPass() {}

private:
    void RenderPass(std::int64_t pass, double from, double to);
    void Split(double at, std::int64_t& pass, double& local) const;
    void FinishCompletion();
    void ReleaseWaiters();

    std::vector<TaskCompletionSource<void>> waiters_;
};

}  // namespace detail

// The value kinds a tween can carry. Anything with +, - and * float works; others specialise.
template <class T>
struct TweenTraits {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Zero() { return T{}; }
};

template <>
struct TweenTraits<int> {
    // Whole steps, rounded half to even like every number of the game.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::nearbyint(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Zero() { return 0; }
};

namespace detail {

// Drives one property from its value at start to `end`.
template <class T>
class ValueNode final : public TweenNode {
public:
    using Traits = TweenTraits<T>;

    ValueNode(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    void SetFrom(T from) { from_ = std::move(from), hasFrom_ = true; }

protected:
    void Startup() override { start_ = hasFrom_ ? from_ : getter_(); }
    void Render(double, double to) override {
        const float t = duration > 0.0 ? static_cast<float>(to / duration) : 1.0f;
        setter_(Traits::Lerp(start_, end_, Evaluate(ease, t)));
    }
    void RewindPass() override { setter_(start_); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
    T from_{};
    bool hasFrom_ = false;
};

// Adds `by` to a property over time, as changes to whatever the property is now, so that it
// blends with other tweens of the same property.
template <class T>
class AdditiveNode final : public TweenNode {
public:
    using Traits = TweenTraits<T>;

    AdditiveNode(std::function<T()> getter, std::function<void(const T&)> setter, T by)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          by_(std::move(by)),
          applied_(Traits::Zero()) {}

protected:
    void Render(double, double to) override {
        const float t = duration > 0.0 ? static_cast<float>(to / duration) : 1.0f;
        Apply(Traits::Lerp(Traits::Zero(), by_, Evaluate(ease, t)));
    }
    void RewindPass() override { Apply(Traits::Zero()); }

private:
    void Apply(const T& amount) {
        setter_(Traits::Add(getter_(), Traits::Sub(amount, applied_)));
        applied_ = amount;
    }

    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T by_;
    T applied_;
};

// A zero-length node that runs a call (or nothing: an empty tween to wait on).
class CallbackNode final : public TweenNode {
public:
    explicit CallbackNode(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void Render(double from, double to) override;

private:
    std::function<void()> call_;
};

class SequenceNode final : public TweenNode {
public:
    struct Item {
        double start;
        std::shared_ptr<TweenNode> node;  // or a call
        std::function<void()> call;
    };

    // Answers false (and adds nothing) once the sequence has started.
    bool Insert(double at, std::shared_ptr<TweenNode> node);
    bool InsertCall(double at, std::function<void()> call);
    bool AppendInterval(double seconds);
    double End() const { return duration; }
    double LastStart() const { return lastStart_; }

protected:
    void Render(double from, double to) override;
    void RewindPass() override;

private:
    bool Locked() const;

    std::vector<Item> items_;
    double lastStart_ = 0.0;
};

}  // namespace detail

// A handle on a running tween, callback or sequence. Handles are cheap to copy and all refer
// to the same tween; an empty handle (or one whose tween has ended) answers every query as an
// ended tween and ignores every setting. Settings return the handle, for chaining.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    Tween& SetEase(Ease ease);
    // `loops` passes in all; -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(double seconds);
    Tween& SetId(TweenId id);
    Tween& SetTarget(const void* target);
    // Runs on real time rather than scaled game time.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Kills the tween once `owner` is gone, so no setter reaches a destroyed object.
    Tween& SetLink(std::weak_ptr<const void> owner);
    // Each replaces the callback set before.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween; with `complete`, it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsValid() const { return node_ != nullptr; }
    // Running or waiting for its delay.
    bool IsActive() const { return node_ && node_->IsActive(); }
    bool IsComplete() const { return node_ && node_->completed; }
    bool IsKilled() const { return node_ && node_->killed; }
    TweenId Id() const { return node_ ? node_->id : nullptr; }
    // One pass, or all passes (infinity for an endless tween).
    double Duration(bool includeLoops = false) const;
    double Elapsed() const { return node_ ? node_->position : 0.0; }

    // Completes when the tween completes or is killed. A cancelled token kills the tween
    // without completing it and ends the wait with OperationCanceled.
    Task<void> AwaitCompletion(CancellationToken token = {}) const;
    detail::StateAwaiter<void> operator co_await() const { return AwaitCompletion().operator co_await(); }

    const std::shared_ptr<detail::TweenNode>& Node() const { return node_; }
    bool operator==(const Tween& other) const { return node_ == other.node_; }

protected:
    std::shared_ptr<detail::TweenNode> node_;
};

// A timeline of tweens and calls. Appending places an item at the current end (the latest
// end of everything placed so far); inserting places it at a given time; items at the same
// time run in the order they were added. Items must be fresh tweens: a tween that is already
// in a sequence or has started is refused with a warning. Nothing can be added once the
// sequence has started.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

    Sequence& Append(const Tween& tween);
    // At the start time of the item added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

    // Setters that keep the sequence type, for chaining.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetId(TweenId id) {
        Tween::SetId(id);
        return *this;
    }

private:
    detail::SequenceNode* SequenceNodePtr() const;
};

// Runs every live top-level tween once a frame, in the order the tweens were made, so that of
// two tweens on one property the later one wins. Hooked into the frame loop at TweenOrder.
class TweenManager {
public:
    static TweenManager& Main();

    void Add(std::shared_ptr<detail::TweenNode> node);
    // One frame: scaled and real seconds since the last.
    void Update(double seconds, double unscaledSeconds);

    // Kill by id or by target; answers how many tweens were killed.
    int Kill(TweenId id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Live top-level tweens.
    std::size_t ActiveCount() const;

private:
    TweenManager() = default;
    template <class Match>
    int KillMatching(Match match, bool complete);

    std::vector<std::shared_ptr<detail::TweenNode>> active_;
    std::vector<std::shared_ptr<detail::TweenNode>> added_;
    bool updating_ = false;
    bool hooked_ = false;
};

// The defaults and the ways to make tweens.
class Tweens {
public:
    // The ease of a tween that sets none.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Tweens a property from its value when the tween starts to `end`.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, double duration) {
        auto node =
            std::make_shared<detail::ValueNode<T>>(std::move(getter), std::move(setter), std::move(end));
        return Register(std::move(node), duration);
    }
    // Tweens a property from `from` (set when the tween starts) to `end`.
    template <class T>
    static Tween FromTo(std::function<T()> getter, std::function<void(const T&)> setter, T from, T end,
                        double duration) {
        auto node =
            std::make_shared<detail::ValueNode<T>>(std::move(getter), std::move(setter), std::move(end));
        node->SetFrom(std::move(from));
        return Register(std::move(node), duration);
    }
    // Adds `by` to a property over time, blending with other tweens of it.
    template <class T>
    static Tween By(std::function<T()> getter, std::function<void(const T&)> setter, T by, double duration) {
        auto node =
            std::make_shared<detail::AdditiveNode<T>>(std::move(getter), std::move(setter), std::move(by));
        return Register(std::move(node), duration);
    }

    static Sequence NewSequence();
    // Runs `call` once `delay` seconds have passed (at the next frame for 0).
    static Tween DelayedCall(double delay, std::function<void()> call);
    // A tween that changes nothing and lasts `duration`: something to wait on.
    static Tween Empty(double duration = 0.0);

    static int Kill(TweenId id, bool complete = false) { return TweenManager::Main().Kill(id, complete); }
    static int KillTarget(const void* target, bool complete = false) {
        return TweenManager::Main().KillTarget(target, complete);
    }

private:
    static Tween Register(std::shared_ptr<detail::TweenNode> node, double duration);
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::TweenId;
using Engine::Tweens;
}  // namespace Vexo
