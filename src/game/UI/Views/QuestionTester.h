#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/Question.h"

namespace Vexo {

// A developer's tool that plays every quiz question of the content through the question
// round: first the six questions with the longest and shortest texts and answers, then all
// of them in order. The go-to field (a stepper: the engine has no text field) jumps to a
// question; the close button ends the tool.
class QuestionTester final : public Engine::TemplateComponent<QuestionTester, View> {
public:
    static constexpr std::string_view Name = "QuestionTester";

    Engine::Ref<Engine::Text> total;
    // The number of the question to go to, and its stepper.
    Engine::Ref<Engine::Text> gotoNum;
    Engine::Ref<Engine::Button> gotoLess;
    Engine::Ref<Engine::Button> gotoMore;
    Engine::Ref<Engine::Button> gotoButton;
    Engine::Ref<Engine::Button> close;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(QuestionTester, total, gotoNum, gotoButton),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(QuestionTester, gotoLess, gotoMore, close));
    }

    QuestionTester() = default;
    QuestionTester(const QuestionTester& other);

    using QuestionList = std::vector<std::shared_ptr<Question>>;
    // Plays one question until it is answered; the tester's own round by default.
    using PlayQuestion = std::function<Task<void>(Question, ViewHandle<ITopView>, CancellationToken)>;

    QuestionList questions;
    ViewHandle<ITopView> topView;
    std::optional<CancellationSource> cts;
    int index = 0;
    PlayQuestion play;

    void Init() override;
    void Dispose() override;

    // Spawns the top bar, takes every question and plays them.
    Task<void> InitAsync();
    Task<void> RunAsync();
    Task<void> RunQuestion(Question question);
    // Jumps to the go-to number: the question on screen fails and the run goes on there.
    void OnClick();
    void Cancel();
    Task<void> OnCloseAsync(CancellationToken token);

    // The longest and the shortest non-empty and shortest of all more-texts, then the same of
    // the answers; the first in list order on ties.
    static QuestionList PickExtremes(const QuestionList& questions);

private:
    // The views over the round's own layers (the menus, the preferences, the developer panel)
    // step aside while the tester plays, so that its questions show; Dispose brings them back.
    void StepAsideViewsOverTheRound();
    void BringBackViews();

    bool stopped_ = false;
    std::vector<Engine::Ref<Engine::SceneObject>> steppedAside_;
};

}  // namespace Vexo
