#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The desktop's full-screen ad: the game's own card, marked as an ad, that counts down before
// its close button appears. A rewarded card earns its reward when the count reaches zero.
class DesktopAdView final : public Engine::TemplateComponent<DesktopAdView, View> {
public:
    static constexpr std::string_view Name = "DesktopAdView";

    // The ring around the seconds left; the close button takes its place.
    Engine::Ref<Engine::Image> countdownRing;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Text> statusText;
    // Shown on rewarded cards: dim while the reward is pending, lit once earned.
    Engine::Ref<Engine::Image> rewardBadge;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(DesktopAdView, countdownRing, countdownText, closeButton, statusText,
                                    rewardBadge);
    }

    DesktopAdView() = default;
    DesktopAdView(const DesktopAdView&) = default;

    // Starts the count. `rewardEarned` runs once when it ends on a rewarded card; `closed`
    // once, when the player closes the card.
    void Begin(bool rewarded, double countdownSeconds, std::function<void()> rewardEarned,
               std::function<void()> closed);

    void Update() override;

private:
    void ShowRemaining(int seconds);
    void EndCount();

    bool running_ = false;
    bool rewarded_ = false;
    bool ended_ = false;
    double endsAt_ = 0.0;
    int shownSeconds_ = -1;
    std::function<void()> rewardEarned_;
    std::function<void()> closed_;
    Engine::Event<>::Subscription closeClick_{};
};

}  // namespace Vexo
