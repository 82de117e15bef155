/*
 * Fills the card's labels from a Question. Awake first captures the category label's fallback
 * text, then applies the shared question if there is one; SetQuestion and ShowAnswer can replace
 * the texts later through the same labels.
 */
#include "game/UI/Views/QuestionView.h"

#include "engine/scene/SceneObject.h"
#include "game/Framework/Localization/LocalizeText.h"
#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo {

void QuestionView::Awake() {
    if (auto* label = category.Get()) {
        // A category line that names a text key stands, in that text, for a question without one.
        if (auto* localize = label->Owner().GetComponent<LocalizeText>();
            localize != nullptr && !localize->fieldKey.empty())
            localize->Localize(localize->fieldKey);
        // Read before SetQuestion below overwrites the label; a later read would return a
        // question's own category instead of the fallback.
        defaultCategoryText_ = label->GetText();
    }
    const auto shared = SharedData::Get<SharedQuestionData>();
    if (shared->question) SetQuestion(*shared->question);
}

void QuestionView::SetQuestion(const Question& q) {
    if (auto* label = category.Get()) label->SetText(q.Category.empty() ? defaultCategoryText_ : q.Category);
    if (auto* label = question.Get()) label->SetText(q.QuestionText);
    if (auto* line = answerObject.Get()) line->SetActive(!q.QuestionMoreText.empty());
    if (auto* label = answer.Get()) label->SetText(q.QuestionMoreText);
}

void QuestionView::ShowAnswer(const Question& q) {
    // An empty response leaves the line as SetQuestion left it, hidden or showing the more-text.
    if (q.Response.empty()) return;
    if (auto* line = answerObject.Get()) line->SetActive(true);
    if (auto* animation = animationShowAnswer.Get()) animation->Play();
    if (auto* label = answer.Get()) label->SetText(q.Response);
}

}  // namespace Vexo
