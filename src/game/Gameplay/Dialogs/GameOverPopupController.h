#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IGameOverPopupView.h"

namespace Vexo {

// The end-of-game popup: every level of the content is won and no new content came. One at a
// time: a run while one is shown ends at once.
class GameOverPopupController final : public Controller<GameOverPopupController> {
public:
    static constexpr std::string_view TypeName = "GameOverPopupController";

    Task<void> RunAsync(CancellationToken token) override;

    // The popup while one is shown.
    const ViewHandle<IGameOverPopupView>& View() const { return view_; }

private:
    ViewHandle<IGameOverPopupView> view_;
};

}  // namespace Vexo
