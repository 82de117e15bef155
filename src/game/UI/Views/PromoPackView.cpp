/*
 * Fills the promotion offer's labels from the shop's pack and its metadata, and exposes the buy
 * and close buttons as awaitable clicks. The view starts no purchase itself; that is left to
 * whoever awaits OnBuyAsync.
 */
#include "game/UI/Views/PromoPackView.h"

#include "engine/core/ToText.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Replace.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

void PromoPackView::Init() {
    View::Init();
    const auto shop = SharedData::Get<Shop>();
    const auto pack = std::dynamic_pointer_cast<ShopPromoPack>(shop->Get(ShopPromoPack::PackId));
    // The cast also gives null for an entry of another type; the labels then keep their template
    // texts.
    if (!pack) return;
    const auto metadata = shop->GetMetadata(pack->Id());
    if (auto* text = questionAmount.Get()) text->SetText(ToText(pack->QuestionsAmount()));
    for (const auto& label : bonusesAmount)
        if (auto* text = label.Get()) text->SetText(ToText(pack->BonusesAmount()));
    // Without metadata the _VAL_ placeholder is replaced by nothing, so the button shows the buy
    // text without a price.
    if (auto* text = buyText.Get())
        text->SetText(Engine::ReplaceAll(Services::GetService<ILocalizationService>()->GetText("UI_BUY"),
                                         "_VAL_", metadata ? metadata->Price() : std::string()));
}

Task<void> PromoPackView::OnBuyAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(buy, std::move(token));
}

Task<void> PromoPackView::OnCloseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(close, std::move(token));
}

}  // namespace Vexo
