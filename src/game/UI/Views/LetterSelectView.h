#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ILetterSelectView.h"
#include "game/Gameplay/Views/LetterSelectButtons.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// One card of the step-2 letter picker: face down it is a button, face up it shows its letter.
class LetterSelectViewLetter final : public Engine::TemplateComponent<LetterSelectViewLetter> {
public:
    static constexpr std::string_view Name = "LetterSelectViewLetter";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> openedObj;
    Engine::Ref<Engine::Text> text;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(LetterSelectViewLetter, button, openedObj, text);
    }

    void Hide();
    void Open(const std::string& value);
    bool IsOpened() const;
    Task<void> OnClickAsync(CancellationToken token);

    LetterSelectViewLetter() = default;
    LetterSelectViewLetter(const LetterSelectViewLetter&) = default;
};

// The step-2 letter picker: the grid's letters dealt face down, turned one by one or the
// missing ones at random. Buttons beyond the letters dealt are hidden and never turn.
class LetterSelectView final : public Engine::TemplateComponent<LetterSelectView, View>,
                               public ILetterSelectView {
public:
    static constexpr std::string_view Name = ILetterSelectView::Name;

    std::vector<Engine::Ref<LetterSelectViewLetter>> letterButtons;
    Engine::Ref<Engine::Button> cancel;

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(LetterSelectView, letterButtons, cancel); }

    void InitButtons(std::vector<std::string> letters) override;
    Task<std::string> OnLetterSelected(CancellationToken token) override;
    Task<std::vector<std::string>> OnRandomAsync(int neededCount, CancellationToken token) override;
    void SetSkipNextDisable(bool skip) override;

    const std::vector<std::string>& Letters() const { return buttons_->Letters(); }

    LetterSelectView() = default;
    LetterSelectView(const LetterSelectView&) = default;

private:
    Uncopied<LetterSelectButtons> buttons_;
};

}  // namespace Vexo
