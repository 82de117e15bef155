#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class MissionBuyPopupView;

// The purchase of the current mission; true when it was bought.
class MissionBuyPopupController final : public Controller<MissionBuyPopupController, bool> {
public:
    static constexpr std::string_view TypeName = "MissionBuyPopupController";

    Task<void> RunAsync(CancellationToken token) override;
    static Task<void> UpdateViewAsync(Engine::Ref<MissionBuyPopupView> view, CancellationToken token);

private:
    Task<void> BuyAsync(Engine::Ref<MissionBuyPopupView> view, CancellationToken token);
};

}  // namespace Vexo
