#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/Backend/Endpoints/AdSettings/AdScenario.h"
#include "game/Framework/Controller/Controller.h"
#include "game/UI/Views/NotEnoughQuestionsPopupView.h"

namespace Vexo {

class GameState;
class IGameStateProvider;

// The popup for a level whose start price the stock cannot pay: Input is the price. It shows
// live how many questions are missing (a refill or a purchase while it is open switches it to
// the enough state) and loops over buy, a video for questions, continue (true) and cancel
// (false). Continue answers true whatever the stock: the level-start popup checks again.
class NotEnoughQuestionsPopupController final
    : public Controller<NotEnoughQuestionsPopupController, bool, int> {
public:
    static constexpr std::string_view TypeName = "NotEnoughQuestionsPopupController";
    static constexpr AdScenarioType adScenarioType = AdScenarioType::scenarioNomoreQuestionInMap;

    // Takes the scenario the ad settings hold at that moment; one added later is not offered.
    NotEnoughQuestionsPopupController();

    Task<void> RunAsync(CancellationToken token) override;

private:
    static Task<void> WatchStockAsync(Engine::Ref<NotEnoughQuestionsPopupView> view,
                                      std::shared_ptr<GameState> state, int needed,
                                      std::shared_ptr<AdScenario> scenario, CancellationToken token);
    Task<void> CloseAsync(bool animate);

    std::shared_ptr<AdScenario> adScenario_;
    std::shared_ptr<IGameStateProvider> gameStateProvider_;
    Engine::Ref<NotEnoughQuestionsPopupView> view_;
};

}  // namespace Vexo
