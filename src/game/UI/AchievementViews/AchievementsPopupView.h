#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"
#include "game/UI/AchievementViews/AchievementMenuElement.h"

namespace Vexo {

// The list of every achievement of the catalogue, in catalogue order, each with its title,
// its condition and a gold medal once achieved (a grey outline before), in a scroll view.
// The rows are made from one row template to match the catalogue.
class AchievementsPopupView final : public Engine::TemplateComponent<AchievementsPopupView, View> {
public:
    static constexpr std::string_view Name = "AchievementsPopupView";

    Engine::Ref<Engine::Button> backButton;
    // The container whose children are the rows.
    Engine::Ref<Engine::SceneObject> menuElements;
    // The row that new rows copy; it lies outside the container and stays switched off.
    Engine::Ref<AchievementMenuElement> rowTemplate;
    std::shared_ptr<Engine::Sprite> spriteAchieved;
    std::shared_ptr<Engine::Sprite> spriteNotAchieved;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AchievementsPopupView, backButton, menuElements, rowTemplate,
                                             spriteAchieved, spriteNotAchieved);
    }

    // Fills one row per achievement with the marks of the saved state, making the rows that
    // are missing; rows beyond the catalogue stay as they are.
    Task<void> UpdateData();
    // Ends at the next click on the back button; the token ends the wait.
    Task<void> BackAsync(CancellationToken token);
    // The rows under the container, in order.
    std::vector<AchievementMenuElement*> Rows() const;

    void Dispose() override;

    AchievementsPopupView() = default;
    AchievementsPopupView(const AchievementsPopupView&) = default;

private:
    static Task<void> UpdateRoutine(Engine::Ref<AchievementsPopupView> self);
    // Makes rows from the template until there are `count`; answers the rows.
    std::vector<AchievementMenuElement*> EnsureRows(std::size_t count);
};

}  // namespace Vexo
