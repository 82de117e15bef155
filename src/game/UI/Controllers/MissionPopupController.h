#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class IGameStateProvider;
class MissionPopupView;
struct LevelSharedData;

// The popup of the current mission: its steps and the wait before the next one, with play,
// a video that ends the wait, the purchase of the mission and close. True only after a
// purchase, which has already routed on.
class MissionPopupController final : public Controller<MissionPopupController, bool> {
public:
    static constexpr std::string_view TypeName = "MissionPopupController";

    Task<void> RunAsync(CancellationToken token) override;

    // True when the current mission is already won or bought: no popup, no current level.
    static Task<bool> PreventRun(std::shared_ptr<LevelSharedData> levelData,
                                 std::shared_ptr<IGameStateProvider> stateProvider);
    // A video watched to the end: the mission's next step may be played at once.
    static Task<void> ResetWaitAsync(std::string levelId);
    // The mission's rewarded video; watched to the end, it ends the wait. Whether it was.
    static Task<bool> WatchVideoAsync(CancellationToken token);

private:
    Task<void> Loop(Engine::Ref<MissionPopupView> view, std::shared_ptr<LevelSharedData> levelData,
                    CancellationToken token);
};

}  // namespace Vexo
