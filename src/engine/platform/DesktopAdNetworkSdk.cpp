/*
 * Plays an ad network from a configuration: loads and shows turn out as their unit prescribes,
 * loads after a real-time delay. The SDK owns one Shared block, and ads, banners and waiting
 * delays hold it weakly, so a delay that ends after the SDK is gone answers nothing. A full-screen
 * load goes through Load and After to Complete; ad events go through Raise, which picks the worker
 * thread or the main loop. Show raises the opening events, then the presenter's card or a plain
 * timer brings the reward and the closing.
 */
#include "engine/platform/DesktopAdNetworkSdk.h"

#include <fmt/format.h>

#include <atomic>
#include <utility>

#include "engine/async/Scheduler.h"

namespace Vexo::Engine {

std::string AdError::ToString() const {
    return fmt::format("Code: {}, Domain: {}, Message: {}", code, domain, message);
}

namespace {

// One thread, so that the events of one ad arrive in the order they were raised.
WorkerPool& SdkThread() {
    // Built on first use, so a run whose callbacks stay on the main loop starts no thread.
    static WorkerPool pool(1);
    return pool;
}

}  // namespace

struct DesktopAdNetworkSdk::Shared {
    PlatformStandInsConfig::Ads config;
    std::shared_ptr<IAdCardPresenter> presenter;
    std::atomic<bool> mainThreadEvents{false};
    int shows = 0;
    int destroyed = 0;
    int serial = 0;

    // A load or initialisation answer: on a worker thread where configured, else at once on
    // the main loop.
    void Complete(std::function<void()> answer) const {
        // Unlike Raise, this ignores mainThreadEvents: that switch moves ad events only, so load
        // and initialisation answers stay on the worker.
        if (config.callbacksOnWorker)
            SdkThread().Run(std::move(answer));
        else
            answer();
    }
    // An ad event: on a worker thread where configured and the game did not ask for the main
    // thread; else on the main loop, never within the call that caused it.
    void Raise(std::function<void()> event) const {
        // An empty handler stops here, so opened, impression and closed are passed on unchecked.
        // Handlers that take an argument are checked by the caller, because a lambda wrapped
        // around an empty one would count as set.
        if (!event) return;
        if (config.callbacksOnWorker && !mainThreadEvents)
            SdkThread().Run(std::move(event));
        else
            Scheduler::Main().Post(std::move(event));
    }
};

namespace {

using Shared = DesktopAdNetworkSdk::Shared;

// Holds the shared block weakly across the wait, so a pending delay does not keep it alive. The
// lock is taken after the delay: with the SDK gone the answer is dropped, otherwise the block
// lives until the answer returns.
Task<void> AfterRealtime(double seconds, std::weak_ptr<Shared> alive, std::function<void(Shared&)> answer) {
    auto wait = Async::DelayRealtime(seconds);
    co_await wait;
    if (auto shared = alive.lock()) answer(*shared);
}

void After(double seconds, const std::shared_ptr<Shared>& shared, std::function<void(Shared&)> answer) {
    Async::Forget(AfterRealtime(seconds, shared, std::move(answer)), "DesktopAdNetworkSdk");
}

AdError UnitError(const PlatformStandInsConfig::AdUnit& unit) {
    return AdError{unit.errorCode, unit.errorDomain, unit.errorMessage};
}

// A one-shot ad, either an interstitial or a rewarded video. shown_ and destroyed_ only go from
// false to true, so an ad that was shown or destroyed cannot be shown again.
class DesktopFullScreenAd final : public IFullScreenAd,
                                  public std::enable_shared_from_this<DesktopFullScreenAd> {
public:
    DesktopFullScreenAd(std::weak_ptr<Shared> shared, std::string unitId, PlatformStandInsConfig::AdUnit unit,
                        bool rewarded, int serial)
        : shared_(std::move(shared)),
          unitId_(std::move(unitId)),
          unit_(std::move(unit)),
          rewarded_(rewarded),
          serial_(serial) {}

    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    std::string ResponseInfo() const override {
        return fmt::format("DesktopAdNetwork {} #{} for '{}'", rewarded_ ? "rewarded" : "interstitial",
                           serial_, unitId_);
    }

    // Follows the unit's outcome: None raises nothing, Failed raises the unit's error, and the
    // remaining path opens the ad and leaves reward and closing to callbacks that run later.
    // onReward is called only for a rewarded ad.
    void Show(std::function<void(AdReward)> onReward) override {
        auto shared = shared_.lock();
        if (!shared) return;
        if (!CanShowAd()) {
            const AdError error{4, "desktop.ads", "The ad was already shown or destroyed."};
            Raise(*shared, events_.failed ? std::function<void()>([f = events_.failed, error] { f(error); })
                                          : nullptr);
            return;
        }
        // Set before the outcome is read, so a show that fails or never answers uses the ad up
        // too.
        shown_ = true;
        ++shared->shows;
        using Outcome = PlatformStandInsConfig::AdShowOutcome;
        if (unit_.show == Outcome::None) return;
        if (unit_.show == Outcome::Failed) {
            const AdError error = UnitError(unit_);
            if (events_.failed) Raise(*shared, [f = events_.failed, error] { f(error); });
            return;
        }
        Raise(*shared, events_.opened);
        Raise(*shared, events_.impression);
        if (events_.paid)
            Raise(*shared, [f = events_.paid, value = AdValue{unit_.paidMicros, "EUR"}] { f(value); });

        // Weak, since the ad keeps dismiss_ and the presenter may keep these callbacks: strong
        // pointers could form a cycle that never frees the ad.
        std::weak_ptr<DesktopFullScreenAd> weak = weak_from_this();
        auto earned = [weak, onReward = std::move(onReward)] {
            auto self = weak.lock();
            if (!self || self->destroyed_ || !self->rewarded_ || !onReward) return;
            if (auto s = self->shared_.lock()) s->Raise([onReward] { onReward(AdReward{"coins", 1.0}); });
        };
        auto closed = [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            if (auto s = self->shared_.lock()) s->Raise(self->events_.closed);
        };
        const IAdCardPresenter::Card card{rewarded_, shared->config.countdownSeconds};
        if (shared->presenter) {
            // Kept for Destroy. It is not cleared when the card closes by itself, so Destroy calls
            // it then too.
            dismiss_ = shared->presenter->Present(card, std::move(earned), std::move(closed));
            return;
        }
        // Without a presenter the timer plays both parts, reward before closing. With a countdown
        // of 5 seconds both callbacks run 5 seconds after Show; for an interstitial the first one
        // does nothing.
        After(card.countdownSeconds, shared,
              [earned = std::move(earned), closed = std::move(closed)](Shared&) {
                  earned();
                  closed();
              });
    }

    void Destroy() override {
        if (destroyed_) return;
        // Set before dismiss runs, so a presenter that reports a close while dismissing finds the
        // ad destroyed and nothing is raised.
        destroyed_ = true;
        if (auto shared = shared_.lock()) ++shared->destroyed;
        if (auto dismiss = std::exchange(dismiss_, nullptr)) dismiss();
    }

private:
    static void Raise(const Shared& shared, std::function<void()> event) { shared.Raise(std::move(event)); }

    std::weak_ptr<Shared> shared_;
    std::string unitId_;
    PlatformStandInsConfig::AdUnit unit_;
    bool rewarded_ = false;
    int serial_ = 0;
    AdEvents events_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::function<void()> dismiss_;
};

// A banner strip that loads as its unit says; the desktop draws no strip.
class DesktopBannerView final : public IBannerView {
public:
    DesktopBannerView(std::weak_ptr<Shared> shared, std::string unitId)
        : shared_(std::move(shared)), unitId_(std::move(unitId)) {}

    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void LoadAd(const AdRequest&) override {
        auto shared = shared_.lock();
        if (!shared || destroyed_) return;
        const auto unit = shared->config.Unit(unitId_);
        // The delayed answer works from copies of the unit, the handlers and the text, so it does
        // not depend on the view still existing.
        auto events = events_;
        const std::string info = fmt::format("DesktopAdNetwork banner for '{}'", unitId_);
        After(unit.delaySeconds, shared, [unit, events, info](Shared& s) {
            if (!unit.fill) {
                if (events.loadFailed) s.Raise([f = events.loadFailed, e = UnitError(unit)] { f(e); });
                return;
            }
            if (events.loaded) s.Raise([f = events.loaded, info] { f(info); });
            s.Raise(events.impression);
            if (events.paid) s.Raise([f = events.paid, v = AdValue{unit.paidMicros, "EUR"}] { f(v); });
        });
    }
    void Destroy() override { destroyed_ = true; }

private:
    std::weak_ptr<Shared> shared_;
    std::string unitId_;
    AdEvents events_;
    bool destroyed_ = false;
};

}  // namespace

DesktopAdNetworkSdk::DesktopAdNetworkSdk(PlatformStandInsConfig::Ads config)
    : shared_(std::make_shared<Shared>()) {
    shared_->config = std::move(config);
}

DesktopAdNetworkSdk::~DesktopAdNetworkSdk() = default;

void DesktopAdNetworkSdk::SetRaiseAdEventsOnMainThread(bool value) {
    shared_->mainThreadEvents = value;
}

void DesktopAdNetworkSdk::SetRequestConfiguration(AdRequestConfiguration configuration) {
    requestConfiguration_ = std::move(configuration);
}

// Hands out the live configuration. A change reaches later calls, while a load already started and
// the ad it yields keep the unit copied in Load.
PlatformStandInsConfig::Ads& DesktopAdNetworkSdk::Config() {
    return shared_->config;
}

// Takes effect at the next Show; an ad already on screen keeps the dismiss callback it was given.
// Null brings back the plain timer.
void DesktopAdNetworkSdk::SetPresenter(std::shared_ptr<IAdCardPresenter> presenter) {
    shared_->presenter = std::move(presenter);
}

int DesktopAdNetworkSdk::Shows() const {
    return shared_->shows;
}

int DesktopAdNetworkSdk::Destroyed() const {
    return shared_->destroyed;
}

bool DesktopAdNetworkSdk::MainThreadEvents() const {
    return shared_->mainThreadEvents;
}

void DesktopAdNetworkSdk::Initialize(std::function<void(std::vector<AdapterStatus>)> done) {
    ++inits_;
    After(shared_->config.initDelaySeconds, shared_, [done = std::move(done)](Shared& s) {
        if (!done) return;
        s.Complete([done] { done({AdapterStatus{"DesktopAdNetwork", "Ready", "The desktop stand-in."}}); });
    });
}

void DesktopAdNetworkSdk::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                           FullScreenAdLoaded done) {
    Load(unitId, request, false, std::move(done));
}

void DesktopAdNetworkSdk::LoadRewarded(const std::string& unitId, const AdRequest& request,
                                       FullScreenAdLoaded done) {
    Load(unitId, request, true, std::move(done));
}

void DesktopAdNetworkSdk::Load(const std::string& unitId, const AdRequest& request, bool rewarded,
                               FullScreenAdLoaded done) {
    // Recorded before the delay, so Loads() also lists calls still waiting for an answer.
    loads_.push_back(LoadCall{unitId, rewarded, request});
    const auto unit = shared_->config.Unit(unitId);
    std::weak_ptr<Shared> weak = shared_;
    After(unit.delaySeconds, shared_, [weak, unitId, unit, rewarded, done = std::move(done)](Shared& s) {
        if (!done) return;
        if (!unit.fill) {
            s.Complete([done, error = UnitError(unit)] { done(nullptr, error); });
            return;
        }
        // The number is taken when the answer comes, not at the call: of two loads started
        // together with delays of 2 and 1 seconds, the second becomes #1 and the first #2.
        std::shared_ptr<IFullScreenAd> ad =
            std::make_shared<DesktopFullScreenAd>(weak, unitId, unit, rewarded, ++s.serial);
        s.Complete([done, ad] { done(ad, std::nullopt); });
    });
}

std::shared_ptr<IBannerView> DesktopAdNetworkSdk::CreateBannerView(const std::string& unitId,
                                                                   BannerPosition) {
    return std::make_shared<DesktopBannerView>(shared_, unitId);
}

void DesktopAdNetworkSdk::RunOnMainThread(std::function<void()> action) {
    Scheduler::Main().Post(std::move(action));
}

}  // namespace Vexo::Engine
