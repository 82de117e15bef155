/*
 * Chooses one of three chest views by the input's flag and waits until that view's back wait ends.
 * The result is set to false first and no branch changes it.
 */
#include "game/UI/Controllers/ChestPopupController.h"

#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/ChestCollectView.h"
#include "game/UI/Views/ChestExplainView.h"
#include "game/UI/Views/ChestLockedView.h"

namespace Vexo {

Task<void> ChestPopupController::RunAsync(CancellationToken token) {
    SetResult(false);
    const ChestPopupInput input = Input();
    if (!input.canCollect) {
        auto show = PopupWaits::WithView<ChestExplainView>(
            [token](Engine::Ref<ChestExplainView> view) { return view->BackAsync(token); });
        co_await show;
    } else if (*input.canCollect) {
        // A collectable input without a chest shows a default one instead of failing. The lambda
        // holds its own copy.
        const Chest chest = input.chest.value_or(Chest{});
        auto show =
            PopupWaits::WithView<ChestCollectView>([token, chest](Engine::Ref<ChestCollectView> view) {
                // The bonuses are filled in before the wait for back begins.
                view->SetChestBonuses(chest);
                return view->BackAsync(token);
            });
        co_await show;
    } else {
        auto show = PopupWaits::WithView<ChestLockedView>(
            [token](Engine::Ref<ChestLockedView> view) { return view->BackAsync(token); });
        co_await show;
    }
}

}  // namespace Vexo
