/*
 * Works out how many extra seconds the offer promises and labels the watch button with that same
 * number.
 */
#include "game/Gameplay/Views/IStep2TimeoutView.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Tutorial/StateLines.h"
#include "game/Models/AdSharedData.h"

namespace Vexo {

int IStep2TimeoutView::Quantity() {
    const auto scenario =
        SharedData::Get<AdSharedData>()->GetAdScenarioByType(AdScenarioType::scenarioTimeoutStep2);
    // Only a missing scenario falls back to 30; a scenario whose quantity is 0 is used as it is.
    return scenario ? scenario->quantity : DefaultQuantity;
}

std::string IStep2TimeoutView::WatchVideoButtonText() {
    return StateLines(Services::GetService<ILocalizationService>())
        .Text("ADS_STEP_2_TIMEOUT", std::to_string(Quantity()));
}

}  // namespace Vexo
