#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class StartMissionPopupView;

struct StartMissionPopupResultData {
    bool ContinueToMission = false;
};

// The start of the current mission: play, the video that ends the wait, or close.
class StartMissionPopupController final
    : public Controller<StartMissionPopupController, StartMissionPopupResultData> {
public:
    using ResultData = StartMissionPopupResultData;
    static constexpr std::string_view TypeName = "StartMissionPopupController";

    Task<void> RunAsync(CancellationToken token) override;

private:
    Task<void> Loop(Engine::Ref<StartMissionPopupView> view, CancellationToken token);
};

}  // namespace Vexo
