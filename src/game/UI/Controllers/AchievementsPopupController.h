#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"
#include "game/UI/AchievementViews/AchievementsPopupView.h"
#include "game/UI/Controllers/ViewCache.h"

namespace Vexo {

// The achievements popup, opened from the world map: it shows the list with the marks of the
// saved state and closes on its back button. The view stays cached between openings (the map
// prewarms it while it runs).
class AchievementsPopupController final : public Controller<AchievementsPopupController> {
public:
    static constexpr std::string_view TypeName = "AchievementsPopupController";

    Vexo::ViewCache<AchievementsPopupView> ViewCache;
    const Engine::Ref<AchievementsPopupView>& View() const { return ViewCache.View(); }

    Task<void> RunAsync(CancellationToken token) override;

private:
    static Task<void> Run(AchievementsPopupController* self, CancellationToken token);
};

}  // namespace Vexo
