#pragma once

#include <memory>
#include <string_view>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/TaskRunner.h"
#include "game/UI/Controllers/ViewCache.h"
#include "game/UI/Views/StartLevelView.h"

namespace Vexo {

struct LevelSharedData;

// The level-start popup for the shared current level: play (or replay), rules, ask a friend
// for a free replay, sign in, the bonus shops and close. Starting takes the start price in
// questions, installs the level's step states and routes into the level; too few questions
// hand over to the not-enough-questions popup, which may send the player back to try again.
// Its view is kept between openings.
class StartLevelPopupController final : public Controller<StartLevelPopupController> {
public:
    static constexpr std::string_view TypeName = "StartLevelPopupController";

    StartLevelPopupController();

    Task<void> RunAsync(CancellationToken token) override;

    ViewCache<StartLevelView>& Views() { return viewCache_; }
    StartLevelView* View() const { return viewCache_.View().Get(); }
    // The price of the last start attempt.
    int PriceToStart() const { return priceToStart_; }

private:
    Task<void> ShowStartLevelView(CancellationToken token);
    Task<void> TryStartLevel(CancellationToken token);
    Task<void> ShowNotEnoughQuestions(CancellationToken token);

    std::shared_ptr<LevelSharedData> levelData_;
    TaskRunner runner_;
    int priceToStart_ = 0;
    bool isFreeStart_ = false;
    bool waitingForViewDisposal_ = false;
    ViewCache<StartLevelView> viewCache_;
};

}  // namespace Vexo
