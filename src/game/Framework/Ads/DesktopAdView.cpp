/*
 * Runs the countdown of a desktop ad card. Begin stores the callbacks, hides the close button and
 * fixes the end time; Update redraws the seconds left from the real-time clock until EndCount
 * swaps the ring for the close button and pays out a rewarded card. The closed callback waits for
 * the player's click, which counts only after the end. Begin must come first, as Update does
 * nothing until it has run.
 */
#include "game/Framework/Ads/DesktopAdView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

std::string Text(std::string_view key) {
    return Services::GetService<ILocalizationService>()->GetText(key);
}

// The text of `key` with its "_VAL_" replaced by `value`.
std::string TextWith(std::string_view key, const std::string& value) {
    std::string text = Text(key);
    // Replaces the first placeholder alone, five characters long; a text without one comes back
    // unchanged.
    if (const auto at = text.find("_VAL_"); at != std::string::npos) text.replace(at, 5, value);
    return text;
}

// The badge's colour while the reward is still to be earned.
constexpr Engine::Color PendingTint{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Engine::Color EarnedTint{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void DesktopAdView::Begin(bool rewarded, double countdownSeconds, std::function<void()> rewardEarned,
                          std::function<void()> closed) {
    rewarded_ = rewarded;
    rewardEarned_ = std::move(rewardEarned);
    closed_ = std::move(closed);
    // A negative countdown counts as zero and ends on the next Update.
    endsAt_ = Engine::Time::Clock().RealtimeSinceStartup() + std::max(0.0, countdownSeconds);
    running_ = true;
    ended_ = false;
    shownSeconds_ = -1;
    if (closeButton) {
        closeButton->Owner().SetActive(false);
        Engine::Ref<DesktopAdView> self(this);
        closeClick_ = closeButton->OnClick += [self] {
            if (!self || !self->ended_ || !self->closed_) return;
            // Emptied before the call, so a second click finds no callback and closed runs once.
            auto closed = std::exchange(self->closed_, nullptr);
            closed();
        };
    }
    if (countdownRing) countdownRing->Owner().SetActive(true);
    if (rewardBadge) {
        rewardBadge->Owner().SetActive(rewarded);
        rewardBadge->SetColor(PendingTint);
    }
    ShowRemaining(static_cast<int>(std::ceil(countdownSeconds)));
}

void DesktopAdView::Update() {
    if (!running_ || ended_) return;
    const double left = endsAt_ - Engine::Time::Clock().RealtimeSinceStartup();
    if (left <= 0.0) {
        EndCount();
        return;
    }
    // Rounded up: 4.2 seconds left shows 5 and 0.3 shows 1, so zero is not shown while the count
    // still runs.
    ShowRemaining(static_cast<int>(std::ceil(left)));
}

void DesktopAdView::ShowRemaining(int seconds) {
    // Update comes here frame after frame; the texts change only when the whole second does.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (countdownText) countdownText->SetText(std::to_string(seconds));
    if (statusText) {
        statusText->SetText(rewarded_ ? Text("DESKTOP_AD_REWARD_WAIT")
                                      : TextWith("DESKTOP_AD_WAIT", std::to_string(seconds)));
    }
}

void DesktopAdView::EndCount() {
    ended_ = true;
    if (countdownRing) countdownRing->Owner().SetActive(false);
    if (closeButton) closeButton->Owner().SetActive(true);
    if (statusText) statusText->SetText(Text(rewarded_ ? "DESKTOP_AD_REWARD_DONE" : "DESKTOP_AD_CLOSE"));
    if (rewardBadge) rewardBadge->SetColor(EarnedTint);
    if (rewarded_) {
        if (auto earned = std::exchange(rewardEarned_, nullptr)) earned();
    }
}

}  // namespace Vexo
