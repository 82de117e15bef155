#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class MissionEndView;

// After a won step that did not finish the mission: the wait before the next step, the
// purchase of the mission, and once the wait is over the way on to the mission popup.
class MissionEndPopupController final : public Controller<MissionEndPopupController> {
public:
    static constexpr std::string_view TypeName = "MissionEndPopupController";

    Task<void> RunAsync(CancellationToken token) override;
    static Task<void> UpdateViewAsync(Engine::Ref<MissionEndView> view, CancellationToken token);

private:
    static Task<void> Loop(Engine::Ref<MissionEndView> view, CancellationToken token,
                           std::shared_ptr<bool> continueToMissionPopup);
};

}  // namespace Vexo
