/*
 * Fills and switches the shared purchase widgets and turns clicks on them into awaitable tasks.
 */
#include "game/UI/Views/MissionPurchaseView.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/IPurchasable.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"

namespace Vexo {

void MissionPurchaseView::DisplayItem(bool isOnline) {
    // Without an item, or when the shop has no metadata for it, the price line is still written,
    // with an empty string as the price.
    const auto metadata = item ? SharedData::Get<Shop>()->GetMetadata(item->Id()) : nullptr;
    ViewHelpers::SetText(
        priceText, ViewHelpers::Fill(Services::GetService<ILocalizationService>()->GetText("UI_BUY"), "_VAL_",
                                     metadata ? metadata->Price() : std::string()));
    // Buy and loader take opposite values of one flag, so they swap places; a later call with true
    // undoes ShowLoader.
    ViewHelpers::SetShown(buy, isOnline);
    ViewHelpers::SetShown(loader.Get(), !isOnline);
}

void MissionPurchaseView::ShowLoader() {
    ViewHelpers::SetShown(buy, false);
    ViewHelpers::SetShown(loader.Get(), true);
}

Task<void> MissionPurchaseView::OnBuyAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(buy, std::move(token));
}

Task<void> MissionPurchaseView::OnCloseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(close, std::move(token));
}

}  // namespace Vexo
