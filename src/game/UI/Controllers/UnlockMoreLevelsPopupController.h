#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class MissionPopupView;

struct UnlockMoreLevelsPopupResultData {
    bool ContinueToMissionStartPopup = false;
};

// Offers more levels over the mission popup's view: buying the mission shows the victory
// popup, play asks for the mission's start popup, close ends.
class UnlockMoreLevelsPopupController final
    : public Controller<UnlockMoreLevelsPopupController, UnlockMoreLevelsPopupResultData> {
public:
    using ResultData = UnlockMoreLevelsPopupResultData;
    static constexpr std::string_view TypeName = "UnlockMoreLevelsPopupController";

    Task<void> RunAsync(CancellationToken token) override;

private:
    Task<void> Loop(Engine::Ref<MissionPopupView> view, CancellationToken token);
};

}  // namespace Vexo
