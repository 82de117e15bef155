#include "game/UI/Controllers/AchievementsPopupController.h"

#include "engine/async/Scheduler.h"

namespace Vexo {

Task<void> AchievementsPopupController::RunAsync(CancellationToken token) {
    return Run(this, std::move(token));
}

Task<void> AchievementsPopupController::Run(AchievementsPopupController* self, CancellationToken token) {
    // A prewarmed view is refreshed while it comes up; a view made by this opening is filled
    // once it is up, so that it never shows the template's placeholder rows.
    bool filled = false;
    if (auto* view = self->View().Get()) {
        Async::Forget(view->UpdateData(), TypeName);
        filled = true;
    }
    auto open = self->ViewCache.ViewScope();
    DisposableAction scope = co_await open;
    try {
        if (!filled)
            if (auto* view = self->View().Get()) Async::Forget(view->UpdateData(), TypeName);
        auto* view = self->View().Get();
        if (view == nullptr) throw std::runtime_error("[AchievementsPopupController] The popup has no view");
        auto back = view->BackAsync(token);
        co_await back;
    } catch (...) {
        scope.Dispose();
        throw;
    }
    scope.Dispose();
}

}  // namespace Vexo
