/*
 * Shows the achievements as rows in a container and waits for the back button. An update loads the
 * game state, makes the missing rows, fills them in catalogue order and then refits the
 * container's height. The rows are not stored in the view: they are read from the container's
 * children each time, and disposal destroys those children.
 */
#include "game/UI/AchievementViews/AchievementsPopupView.h"

#include <fmt/format.h>

#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Achievement.h"
#include "game/Models/GameState.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/LayoutFit.h"
#include "game/UI/Modules/AchievementsModule.h"

namespace Vexo {

std::vector<AchievementMenuElement*> AchievementsPopupView::Rows() const {
    std::vector<AchievementMenuElement*> rows;
    auto* container = menuElements.Get();
    if (container == nullptr) return rows;
    // Children without the row component are skipped, so they do not count towards the rows
    // needed.
    for (const auto& child : container->Children())
        if (auto* row = child->GetComponent<AchievementMenuElement>()) rows.push_back(row);
    return rows;
}

// Never removes rows, and can return fewer than `count` when the container or the template is
// missing, so callers must check the size.
std::vector<AchievementMenuElement*> AchievementsPopupView::EnsureRows(std::size_t count) {
    auto rows = Rows();
    auto* container = menuElements.Get();
    auto* source = rowTemplate.Get();
    if (container == nullptr || rows.size() >= count) return rows;
    if (source == nullptr) {
        Debug::LogError(
            fmt::format("[{}] {} achievements for {} rows and no row template: the rest is not listed", Name,
                        count, rows.size()));
        return rows;
    }
    while (rows.size() < count) {
        auto& copy = Engine::SceneObject::Instantiate(source->Owner(), container);
        // The number is taken before the copy is added: with three rows present, the new one is
        // "Row03".
        copy.SetName(fmt::format("Row{:02d}", rows.size()));
        // The template is switched off, so its copy has to be switched on.
        copy.SetActive(true);
        rows.push_back(copy.GetComponent<AchievementMenuElement>());
    }
    return rows;
}

Task<void> AchievementsPopupView::UpdateData() {
    return UpdateRoutine(Engine::Ref<AchievementsPopupView>(this));
}

// Static, with a Ref instead of `this`, because the view can be gone by the time the state has
// loaded; it is looked up again after the wait.
Task<void> AchievementsPopupView::UpdateRoutine(Engine::Ref<AchievementsPopupView> self) {
    const auto achievements = SharedData::Get<AchievementsModule>();
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const std::shared_ptr<GameState> state = co_await load;
    auto* view = self.Get();
    if (view == nullptr) co_return;
    const auto all = achievements->GetAllAchievements();
    const auto rows = view->EnsureRows(all.size());
    // Both bounds are needed, as there may be fewer rows than achievements or more.
    for (std::size_t i = 0; i < all.size() && i < rows.size(); ++i) {
        rows[i]->SetData(*all[i]);
        rows[i]->SetMarkSprite(AchievementsModule::IsAchieved(all[i]->Id, *state) ? view->spriteAchieved
                                                                                  : view->spriteNotAchieved);
    }
    // Comes last, so that the height is fitted to the rows just added and filled.
    if (auto* container = view->menuElements.Get())
        if (auto* rect = container->GetRectTransform()) FitHeightToLayout(*rect);
}

Task<void> AchievementsPopupView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(backButton, std::move(token));
}

void AchievementsPopupView::Dispose() {
    // The rows go with the view; a view made again from the pool makes its rows anew.
    Engine::Ref<Engine::SceneObject> container = menuElements;
    // Captures the container's reference rather than the view, and is subscribed before
    // View::Dispose starts the disposal.
    AfterDispose.Subscribe([container] {
        auto* rows = container.Get();
        if (rows == nullptr) return;
        // A copy of the list, so destroying children cannot upset the iteration.
        const auto children = rows->Children();
        for (const auto& child : children) Engine::SceneObject::Destroy(*child);
    });
    View::Dispose();
}

}  // namespace Vexo
