/*
 * Declares the view that shows the typed word through the IEnterWordView contract. The template
 * supplies the panel, text and container references, while the cells are made at run time by
 * InitAsync and given up by Dispose. Copying a view carries over the template's part and leaves
 * the cells behind.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IEnterWordView.h"
#include "game/UI/Views/GridViewLetter.h"

namespace Vexo {

// The word being typed: one cell per letter (spawned for each word) and the definition panel
// that slides in from the side.
class EnterWordView final : public Engine::TemplateComponent<EnterWordView, View>, public IEnterWordView {
public:
    static constexpr std::string_view Name = IEnterWordView::Name;

    Engine::Ref<Engine::SceneObject> definitionObj;
    Engine::Ref<Engine::RectTransform> definitionPanel;
    // Anchored x positions of the panel: it waits 1100 units left of its shown place and slides to
    // 0.
    float definitionHiddenX = -1100.0f;
    float definitionShownX = 0.0f;
    // Seconds the slide takes.
    float definitionShowTime = 0.4f;
    Engine::Ref<Engine::Text> definitionDescription;
    Engine::Ref<Engine::Text> cheatWord;
    // Parent of the spawned cells; when null they go under the view itself.
    Engine::Ref<Engine::RectTransform> container;

    static auto TemplateFields() {
        // The optional group can be left out of a template: the numbers have defaults above, and
        // cheatWord is tested for null before use.
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(EnterWordView, definitionObj, definitionPanel,
                                                   definitionDescription, container),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(EnterWordView, definitionHiddenX,
                                                            definitionShownX, definitionShowTime, cheatWord));
    }

    Task<void> InitAsync(std::vector<char16_t> unlockedLetters) override;
    void SetText(std::u16string text) override;
    // Cell `index` shows `letter` (NUL: nothing); an index outside the row does nothing.
    void SetLetter(int index, char16_t letter);
    void SparkleLetter(int index) override;
    Task<void> AnimateLetter(int index) override;
    Task<void> AnimateCorrect() override;
    Task<void> AnimateSkip() override;
    Task<void> ShowDefinition(std::string description) override;
    void SetCheatWord(const std::string& value);
    void Dispose() override;

    // Entries can be null while InitAsync is still spawning; the list is empty after Dispose.
    const std::vector<Engine::Ref<GridViewLetter>>& Cells() const { return gridWord_; }

    EnterWordView() = default;
    // Written out by hand to leave gridWord_ empty in the copy. Sharing the cells would have two
    // views return the same ones to the spawner.
    EnterWordView(const EnterWordView& other)
        : TemplateComponent(other),
          definitionObj(other.definitionObj),
          definitionPanel(other.definitionPanel),
          definitionHiddenX(other.definitionHiddenX),
          definitionShownX(other.definitionShownX),
          definitionShowTime(other.definitionShowTime),
          definitionDescription(other.definitionDescription),
          cheatWord(other.cheatWord),
          container(other.container) {}

private:
    GridViewLetter* Cell(int index) const;

    // One slot per letter, sized by InitAsync.
    std::vector<Engine::Ref<GridViewLetter>> gridWord_;
};

}  // namespace Vexo
