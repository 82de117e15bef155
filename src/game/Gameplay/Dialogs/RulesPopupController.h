#pragma once

#include <string_view>
#include <variant>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IRulesPopupView.h"

namespace Vexo {

// The rules slideshow, in full or for one step. One shows at a time: a run that finds the
// view of an earlier run still up ends at once. The view is taken down however the run ends
// (back, the last slide's next, a cancellation, a failure).
class RulesPopupController final : public Controller<RulesPopupController, std::monostate, SlidesShowMode> {
public:
    static constexpr std::string_view TypeName = "RulesPopupController";

    Task<void> RunAsync(CancellationToken token) override;

    // The rules view while a run shows it.
    const ViewHandle<IRulesPopupView>& View() const { return view_; }

private:
    ViewHandle<IRulesPopupView> view_;
};

}  // namespace Vexo
