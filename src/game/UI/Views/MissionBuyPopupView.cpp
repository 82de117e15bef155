/*
 * Runs the base purchase setup first, then shows the loader.
 */
#include "game/UI/Views/MissionBuyPopupView.h"

namespace Vexo {

void MissionBuyPopupView::Init() {
    MissionPurchaseView::Init();
    ShowLoader();
}

}  // namespace Vexo
