#pragma once

#include <string_view>

#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/INoMoreQuestionsPopupView.h"
#include "game/Gameplay/Views/ITopView.h"

namespace Vexo {

namespace detail {
enum class NoMoreQuestionsResult { None = -1, BoughtQuestions = 0, Vexo = 1, WatchAds = 2, Cancel = 10 };
}  // namespace detail

// The empty-stock popup of a level: with no question left it sells questions, offers a
// rewarded video or leads to the finishing move. A run shows the popup once and answers the
// index of the pressed button; CheckShowAsync shows it until something was settled.
class NoMoreQuestionsPopupController final
    : public Controller<NoMoreQuestionsPopupController, detail::NoMoreQuestionsResult> {
public:
    static constexpr std::string_view TypeName = "NoMoreQuestionsPopupController";
    using ResultData = detail::NoMoreQuestionsResult;
    static constexpr AdScenarioType adScenarioType = AdScenarioType::scenarioNomoreQuestionIngame;

    // None at once while the stock holds a question, and when the token is cancelled.
    static Task<ResultData> CheckShowAsync(ViewHandle<ITopView> topView, CancellationToken token);

    // One showing of the popup; None when one is already up.
    Task<void> RunAsync(CancellationToken token) override;

private:
    // What one answer of the popup leads to; none: show the popup again.
    static Task<std::optional<ResultData>> HandleAnswerAsync(ResultData answer, CancellationToken linkedToken,
                                                             CancellationToken token);

    ViewHandle<INoMoreQuestionsPopupView> view_;
};

}  // namespace Vexo
