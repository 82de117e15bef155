#pragma once

#include <string>
#include <tuple>

#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IQuestionView.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// The question card: category, question text, and the answer line shown once answered. It
// fills itself from the shared question when it is created.
class QuestionView final : public Engine::TemplateComponent<QuestionView, View>, public IQuestionView {
public:
    static constexpr std::string_view Name = IQuestionView::Name;

    Engine::Ref<Engine::Text> category;
    Engine::Ref<Engine::Text> question;
    Engine::Ref<Engine::SceneObject> answerObject;
    Engine::Ref<FiniteScriptableAnimation> animationShowAnswer;
    Engine::Ref<Engine::Text> answer;

    static auto TemplateFields() {
        using T = QuestionView;
        return std::make_tuple(Engine::TemplateField("category", &T::category),
                               Engine::TemplateField("question", &T::question),
                               Engine::TemplateField("answerObject", &T::answerObject),
                               Engine::OptionalTemplateField("animationShowAnswer", &T::animationShowAnswer),
                               Engine::TemplateField("answer", &T::answer));
    }

    // The category label's text from the template, for questions without a category.
    const std::string& DefaultCategoryText() const { return defaultCategoryText_; }

    void Awake() override;
    void SetQuestion(const Question& q) override;
    void ShowAnswer(const Question& q) override;

    QuestionView() = default;
    QuestionView(const QuestionView&) = default;

private:
    std::string defaultCategoryText_;
};

}  // namespace Vexo
