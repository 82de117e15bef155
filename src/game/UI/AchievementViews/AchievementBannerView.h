#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

struct Achievement;

// The ribbon that slides down from the top of the screen when an achievement is reached,
// stays a moment and slides back up; the view disposes itself at the end.
class AchievementBannerView final : public Engine::TemplateComponent<AchievementBannerView, View> {
public:
    static constexpr std::string_view Name = "AchievementBannerView";

    Engine::Ref<Engine::RectTransform> window;
    Engine::Ref<Engine::Text> description;
    // Vertical anchored positions of the window, and the durations in seconds.
    float hiddenPosY = 0.0f;
    float shownPosY = 0.0f;
    float timeToShowHide = 0.4f;
    float timeToIdle = 2.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AchievementBannerView, window, description, hiddenPosY,
                                             shownPosY, timeToShowHide, timeToIdle);
    }

    // Plays the banner of `achievement` once and disposes the view; none does nothing.
    void DisplayAndDispose(const std::shared_ptr<Achievement>& achievement);

    AchievementBannerView() = default;
    AchievementBannerView(const AchievementBannerView&) = default;
};

}  // namespace Vexo
