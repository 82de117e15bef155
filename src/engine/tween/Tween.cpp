/*
 * Runs tweens as nodes on a timeline. The manager, hooked into the frame loop, advances each
 * top-level node once per frame; Advance uses up the delay, and Goto moves to an absolute
 * position, splits it into loop passes and calls the node's Render. A sequence is a node whose
 * Render moves its items with Goto, so nested tweens are driven by it alone. Tween and Sequence
 * are thin handles that share a node. User callbacks may kill a node at almost any step, so
 * `killed` is checked again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {
namespace {

// Read when a tween is registered, so a new default leaves existing tweens as they are.
Ease& DefaultEaseSetting() {
    static Ease ease = Ease::OutQuad;
    return ease;
}

// A frame that spans more passes than this renders only the last ones: an endless tween
// of a tiny duration must not stall a long frame.
constexpr std::int64_t MaxPassesPerMove = 4;

// A tween this close to its end has ended: frame times summed in floating point, and
// durations given in single precision, must not cost an extra frame.
constexpr double EndTolerance = 1e-5;

// Callbacks run inside the frame's tween update: an error in one is logged and the tweens
// go on, rather than unwinding through every other tween of the frame.
void Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    auto call = callback;  // the callback may replace itself
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, std::string("[Tween] A callback failed: ") + error.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "[Tween] A callback failed.");
    }
}

}  // namespace

namespace detail {

// Turns a position into a loop pass and the time within it; duration must be above 0. With
// duration 2 and 3 loops, 4 is pass 2 at 0, but the very end 6 stays in pass 2 at 2 instead of
// opening a fourth pass.
void TweenNode::Split(double at, std::int64_t& pass, double& local) const {
    pass = static_cast<std::int64_t>(std::floor(at / duration));
    if (!IsInfinite() && pass >= loops) pass = std::max(loops, 1) - 1;
    if (pass < 0) pass = 0;
    local = at - static_cast<double>(pass) * duration;
    local = std::clamp(local, 0.0, duration);
}

// A `from` outside [0, duration] marks a pass being entered: -1 from its start, duration + 1 from
// its end. Odd yoyo passes run mirrored, so the marks swap too: with duration 2, moving from -1 to
// 0.5 becomes 3 to 1.5.
void TweenNode::RenderPass(std::int64_t pass, double from, double to) {
    if (loopType == LoopType::Yoyo && pass % 2 == 1) {
        const double mirroredFrom = from < 0.0 ? duration + 1.0 : (from > duration ? -1.0 : duration - from);
        Render(mirroredFrom, duration - to);
    } else {
        Render(from, to);
    }
}

// Moves to an absolute position, forwards or backwards, starting the node on first use. The delay
// is not considered here. A completed node ignores moves forward, while a move back reopens it.
void TweenNode::Goto(double to) {
    if (killed) return;
    if (completed && to >= position) return;
    if (!started) {
        started = true;
        Startup();
        Invoke(onStart);
        if (killed) return;
    }
    completed = false;

    if (duration <= 0.0) {
        // A zero-length node has no passes to split; it renders once, whatever its loops, and is
        // complete.
        Render(-1.0, 0.0);
        position = 0.0;
        entered = true;
        if (!killed) FinishCompletion();
        return;
    }

    to = std::clamp(to, 0.0, FullDuration());
    if (!IsInfinite() && FullDuration() - to <= EndTolerance) to = FullDuration();
    const double from = position;
    std::int64_t fromPass = 0, toPass = 0;
    double fromLocal = 0.0, toLocal = 0.0;
    Split(from, fromPass, fromLocal);
    Split(to, toPass, toLocal);
    // On first entry the mark replaces the real position, so that a callback placed at exactly 0
    // counts as crossed.
    if (!entered) fromLocal = to >= from ? -1.0 : duration + 1.0;
    entered = true;

    if (to >= from) {
        if (fromPass == toPass) {
            RenderPass(fromPass, fromLocal, toLocal);
        } else {
            RenderPass(fromPass, fromLocal, duration);
            // Moving from pass 0 to pass 10 finishes pass 0, then renders passes 7 to 10.
            std::int64_t first = std::max(fromPass + 1, toPass - MaxPassesPerMove + 1);
            for (std::int64_t pass = first; pass <= toPass && !killed; ++pass) {
                // Items completed in the last pass would be skipped by a sequence unless rewound
                // first. Yoyo needs no rewind, as its next pass plays them backwards.
                if (loopType == LoopType::Restart) RewindPass();
                RenderPass(pass, -1.0, pass == toPass ? toLocal : duration);
            }
        }
    } else {
        if (fromPass == toPass) {
            RenderPass(fromPass, fromLocal, toLocal);
        } else {
            RenderPass(fromPass, fromLocal, 0.0);
            for (std::int64_t pass = fromPass - 1; pass >= toPass && !killed; --pass) {
                RenderPass(pass, duration + 1.0, pass == toPass ? toLocal : 0.0);
            }
        }
    }
    if (killed) return;
    // Stored before completion, so onComplete already finds the final position.
    position = to;
    if (!IsInfinite() && to >= FullDuration()) FinishCompletion();
}

void TweenNode::Advance(double seconds) {
    if (!IsActive()) return;
    if (!started && delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed < delay) return;
        // Time beyond the delay counts for the tween: with a delay of 1, 0.9 elapsed and a frame
        // of 0.25, it starts at 0.15.
        seconds = delayElapsed - delay;
    }
    Goto(position + seconds);
}

// Makes the node playable again from 0. `started` stays set, so Startup and onStart do not run a
// second time.
void TweenNode::Rewind() {
    if (started) RewindPass();
    position = 0.0;
    completed = false;
    entered = false;
}

// An endless node has no end to go to, so it finishes the pass it is in: with duration 2 and
// position 5, pass 2 is rendered to its end and the position becomes 6. A node not yet started is
// started first, so its start-up and onStart still run.
void TweenNode::CompleteNow() {
    if (!IsActive()) return;
    if (IsInfinite() && duration > 0.0) {
        std::int64_t pass = 0;
        double local = 0.0;
        Split(position, pass, local);
        if (!started) Goto(0.0);
        if (!IsActive()) return;
        RenderPass(pass, entered ? local : -1.0, duration);
        if (!IsActive()) return;
        position = static_cast<double>(pass + 1) * duration;
        FinishCompletion();
    } else {
        Goto(FullDuration());
    }
}

// Waiters are released with or without completion, so awaiting a killed tween does not hang.
void TweenNode::Kill(bool complete) {
    if (killed) return;
    if (complete) CompleteNow();
    killed = true;
    ReleaseWaiters();
}

void TweenNode::FinishCompletion() {
    completed = true;
    Invoke(onComplete);
    ReleaseWaiters();
}

void TweenNode::ReleaseWaiters() {
    // Taken out first, because releasing a waiter may run code that adds another or comes back
    // here.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& waiter : waiters) waiter.TrySetResult();
}

void CallbackNode::Render(double from, double to) {
    // A zero-length node runs its call when entered forwards.
    if (from < 0.0 && to >= 0.0) Invoke(call_);
}

// Split derives passes from the duration, so the length and the item times must stand still once
// playing begins.
bool SequenceNode::Locked() const {
    if (started) {
        Log::Write(LogLevel::Warning, "[Sequence] Cannot add to a sequence that has started.");
        return true;
    }
    return false;
}

// Takes over a tween that has not started; marking it nested makes the manager let go of it. Its
// delay becomes part of its start: inserted at 1 with delay 0.5 and length 2, it starts at 1.5 and
// the sequence lasts at least 3.5.
bool SequenceNode::Insert(double at, std::shared_ptr<TweenNode> node) {
    if (Locked() || !node) return false;
    if (node->nested || node->started || node->killed || node.get() == this) {
        Log::Write(LogLevel::Warning,
                   "[Sequence] A tween that has started or is nested already cannot be added.");
        return false;
    }
    node->nested = true;
    if (node->IsInfinite()) node->loops = 1;  // an endless item would never let the sequence end
    const double start = std::max(0.0, at + node->delay);
    node->delay = 0.0;
    items_.push_back(Item{start, std::move(node), {}});
    lastStart_ = start;
    duration = std::max(duration, start + items_.back().node->FullDuration());
    return true;
}

bool SequenceNode::InsertCall(double at, std::function<void()> call) {
    if (Locked()) return false;
    at = std::max(0.0, at);
    // An item without a node is a callback. It also moves lastStart_, so a following Join lines up
    // with it.
    items_.push_back(Item{at, nullptr, std::move(call)});
    lastStart_ = at;
    duration = std::max(duration, at);
    return true;
}

// Only the length grows, so a Join after an interval still lines up with the item before it.
bool SequenceNode::AppendInterval(double seconds) {
    if (Locked()) return false;
    duration += std::max(0.0, seconds);
    return true;
}

// Callbacks fire on (from, to] going forwards and on [to, from) going backwards, so one that lies
// exactly on a frame's edge fires once, not in both frames. Tweens ignore `from`, since each node
// remembers its own position. Items run in the order they were added, not by time.
void SequenceNode::Render(double from, double to) {
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size() && !killed; ++i) {
            auto& item = items_[i];
            if (!item.node) {
                if (from < item.start && item.start <= to) Invoke(item.call);
                continue;
            }
            // An item not yet reached stays unstarted, so it takes its start value only when its
            // time comes.
            if (to < item.start) continue;
            TweenNode& node = *item.node;
            if (node.completed) continue;
            node.Goto(std::min(to - item.start, node.FullDuration()));
        }
    } else {
        // Going back runs in reverse, so where two items change the same property, the one added
        // first writes last.
        for (std::size_t i = items_.size(); i-- > 0 && !killed;) {
            auto& item = items_[i];
            if (!item.node) {
                if (to <= item.start && item.start < from) Invoke(item.call);
                continue;
            }
            TweenNode& node = *item.node;
            if (!node.started || to > item.start + node.FullDuration()) continue;
            if (node.position <= 0.0 && !node.completed) continue;
            node.Goto(std::max(0.0, to - item.start));
        }
    }
}

// Clears the items' completed state, recursing through nested sequences by way of Rewind.
void SequenceNode::RewindPass() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_[i].node) items_[i].node->Rewind();
    }
}

}  // namespace detail

// --- Tween -------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (node_) node_->ease = ease;
    return *this;
}

// Ignored once started. Any negative count means endless and 0 counts as 1; a nested tween cannot
// be endless, so it gets 1.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (node_ && !node_->started) {
        node_->loops = loops < 0 ? -1 : std::max(loops, 1);
        if (node_->nested && node_->loops < 0) node_->loops = 1;
        node_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (node_ && !node_->started) node_->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (node_) node_->id = id;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (node_) node_->target = target;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (node_) node_->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const void> owner) {
    if (node_) {
        node_->link = std::move(owner);
        // An empty weak_ptr also reports itself expired; this flag keeps tweens without an owner
        // from being killed at once.
        node_->linked = true;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (node_) node_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node_) node_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // A nested tween belongs to its sequence: only the sequence can end it.
    if (node_ && !node_->nested) node_->Kill(complete);
}

double Tween::Duration(bool includeLoops) const {
    if (!node_) return 0.0;
    return includeLoops ? node_->FullDuration() : node_->duration;
}

Task<void> Tween::AwaitCompletion(CancellationToken token) const {
    if (!node_ || !node_->IsActive()) return Task<void>::CompletedTask();
    if (token.IsCancellationRequested()) {
        // Goes through a handle so that the rule for nested tweens applies: the wait is cancelled,
        // but a nested tween plays on.
        Tween(node_).Kill(false);
        return Task<void>::FromCanceled();
    }
    TaskCompletionSource<void> source;
    node_->AddWaiter(source);
    if (token.CanBeCanceled()) {
        // The registration dies with the wait: it is disposed once the tween ends.
        auto registration = std::make_shared<CancellationRegistration>();
        std::weak_ptr<detail::TweenNode> weak = node_;
        *registration = token.Register([weak, source]() mutable {
            // Cancel before killing: Kill releases the waiters with a normal result, and the first
            // outcome set is the one that counts.
            source.TrySetCanceled();
            if (auto node = weak.lock()) {
                if (!node->nested) node->Kill(false);
            }
        });
        source.Task().OnCompleted([registration] { registration->Dispose(); });
    }
    return source.Task();
}

// --- Sequence ----------------------------------------------------------------------------

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}

// The cast holds because the constructor accepts only a SequenceNode. An empty handle gives null,
// which the callers check.
detail::SequenceNode* Sequence::SequenceNodePtr() const {
    return static_cast<detail::SequenceNode*>(node_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* sequence = SequenceNodePtr()) sequence->Insert(sequence->End(), tween.Node());
    return *this;
}

// Starts together with the item added last: after appending tweens of 1 and 2 seconds, a joined
// one starts at 1.
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* sequence = SequenceNodePtr()) sequence->Insert(sequence->LastStart(), tween.Node());
    return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    if (auto* sequence = SequenceNodePtr()) sequence->Insert(at, tween.Node());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto* sequence = SequenceNodePtr()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = SequenceNodePtr()) sequence->InsertCall(sequence->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (auto* sequence = SequenceNodePtr()) sequence->InsertCall(at, std::move(callback));
    return *this;
}

// --- TweenManager ------------------------------------------------------------------------

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    if (!manager.hooked_) {
        // Set before the hook is added, so that it is added only once; the hook itself calls
        // Main() each frame.
        manager.hooked_ = true;
        FrameLoop::Main().Add(FrameLoop::TweenOrder, [] {
            const IClock& clock = Time::Clock();
            TweenManager::Main().Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
        });
    }
    return manager;
}

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) {
    if (updating_) {
        added_.push_back(std::move(node));
    } else {
        active_.push_back(std::move(node));
    }
}

void TweenManager::Update(double seconds, double unscaledSeconds) {
    updating_ = true;
    // Tweens made during the update wait in added_ for the next frame, so indices hold.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        detail::TweenNode& node = *active_[i];
        if (node.nested || !node.IsActive()) continue;
        // Checked before advancing, so the tween gets no further step once its owner is gone.
        // onComplete does not run.
        if (node.linked && node.link.expired()) {
            node.Kill(false);
            continue;
        }
        node.Advance(node.ignoreTimeScale ? unscaledSeconds : seconds);
    }
    updating_ = false;
    std::erase_if(active_, [](const auto& node) { return node->nested || !node->IsActive(); });
    for (auto& node : added_) active_.push_back(std::move(node));
    added_.clear();
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    // Copy first: completing runs callbacks that may make or kill tweens.
    std::vector<std::shared_ptr<detail::TweenNode>> matched;
    for (const auto* list : {&active_, &added_}) {
        for (const auto& node : *list) {
            if (!node->nested && node->IsActive() && match(*node)) matched.push_back(node);
        }
    }
    int killed = 0;
    for (auto& node : matched) {
        // Completing an earlier match may have killed this one already; it is not counted then.
        if (node->killed) continue;
        node->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(TweenId id, bool complete) {
    // Null stands for no id here; without this check it would match tweens whose id is null.
    if (id == nullptr) return 0;
    return KillMatching([id](const detail::TweenNode& node) { return node.id == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return KillMatching([target](const detail::TweenNode& node) { return node.target == target; }, complete);
}

void TweenManager::KillAll(bool complete) {
    KillMatching([](const detail::TweenNode&) { return true; }, complete);
    // During an update the loop there still walks active_, so the killed nodes stay until its own
    // clean-up.
    if (!updating_) {
        active_.clear();
        added_.clear();
    }
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&active_, &added_}) {
        for (const auto& node : *list) {
            if (!node->nested && node->IsActive()) ++count;
        }
    }
    return count;
}

// --- Tweens ------------------------------------------------------------------------------

Ease Tweens::DefaultEase() {
    return DefaultEaseSetting();
}
void Tweens::SetDefaultEase(Ease ease) {
    DefaultEaseSetting() = ease;
}

Tween Tweens::Register(std::shared_ptr<detail::TweenNode> node, double duration) {
    node->duration = std::max(0.0, duration);
    node->ease = DefaultEase();
    TweenManager::Main().Add(node);
    return Tween(std::move(node));
}

// The sequence is registered at once and, without a delay, starts at its first update. Its items
// must be added before that, as Insert refuses them later.
Sequence Tweens::NewSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    node->ease = Ease::Linear;
    TweenManager::Main().Add(node);
    return Sequence(std::move(node));
}

// A zero-length node whose delay does the waiting. Put into a sequence, that delay becomes its
// start time there.
Tween Tweens::DelayedCall(double delay, std::function<void()> call) {
    return Register(std::make_shared<detail::CallbackNode>(std::move(call)), 0.0).SetDelay(delay);
}

Tween Tweens::Empty(double duration) {
    // With no length, a node with an empty callback completes at once; otherwise a sequence
    // holding only an interval passes the time.
    if (duration <= 0.0) return Register(std::make_shared<detail::CallbackNode>(nullptr), 0.0);
    auto node = std::make_shared<detail::SequenceNode>();
    node->AppendInterval(duration);
    node->ease = Ease::Linear;
    TweenManager::Main().Add(node);
    return Tween(std::move(node));
}

}  // namespace Vexo::Engine
