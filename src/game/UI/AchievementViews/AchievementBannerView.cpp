/*
 * Plays an achievement banner once: the localized text gets the achievement's title, the window
 * slides in, rests, slides out, and the view is then disposed. One tween sequence carries the
 * whole run, so disposal comes from its last callback, or at once when there is no window.
 */
#include "game/UI/AchievementViews/AchievementBannerView.h"

#include <fmt/format.h>

#include "engine/tween/SceneTweens.h"
#include "game/Debug.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Models/Achievement.h"

namespace Vexo {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a title that itself contains the placeholder
    // is not expanded again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void AchievementBannerView::DisplayAndDispose(const std::shared_ptr<Achievement>& achievement) {
    if (!achievement) return;
    std::string text = Services::GetService<ILocalizationService>()->GetText("EXPLOITS_BANNER");
    ReplaceAll(text, "_VAL_", achievement->Title);
    if (auto* label = description.Get()) label->SetText(std::move(text));
    auto* rect = window.Get();
    if (rect == nullptr) {
        // Nothing to slide: the banner goes at once, so the next one is not held up.
        Debug::LogError(fmt::format("[{}] The template has no window: the banner is skipped", Name));
        Dispose();
        return;
    }
    auto& moving = *rect;
    // Only the height is animated; the template's own x is kept.
    const float x = moving.AnchoredPosition().x;
    moving.SetAnchoredPosition({x, hiddenPosY});
    Sound::Play("woosh");
    // The callback runs after this method has returned, so it looks the view up again instead of
    // holding a bare `this`.
    Engine::Ref<AchievementBannerView> self(this);
    auto sequence = Tweens::NewSequence();
    // With the default durations this takes 0.4 + 2.0 + 0.4 = 2.8 seconds.
    sequence.Append(Engine::TweenAnchorPos(moving, {x, shownPosY}, timeToShowHide).SetEase(Ease::OutSine))
        .AppendInterval(timeToIdle)
        .Append(Engine::TweenAnchorPos(moving, {x, hiddenPosY}, timeToShowHide).SetEase(Ease::InSine))
        .AppendCallback([self] {
            if (auto* banner = self.Get()) banner->Dispose();
        });
}

}  // namespace Vexo
