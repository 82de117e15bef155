/*
 * Declares a popup whose scene references are listed for the template in TemplateFields and whose
 * behaviour is reached through IShopPurchaseView. Callers hand over an item with DisplayItem,
 * switch the loader with DisplayLoading and await a press through one task for each button, every
 * one of them taking its own cancellation token. The two private display methods take the same
 * arguments, one for questions and one for bonuses, so the item, the promo flag and the video
 * offer travel together to either layout.
 */
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IShopPurchaseView.h"

namespace Vexo {

// The purchase popup: the item's art (one picture, or the three bonuses), its title, amount
// and description, the price on the buy button, and the video button while its scenario may
// show. While the store refreshes only close and the loader show.
class ShopPurchaseView final : public Engine::TemplateComponent<ShopPurchaseView, View>,
                               public IShopPurchaseView {
public:
    // Taken from the interface, so the view and the callers that know only the interface use one
    // and the same name.
    static constexpr std::string_view Name = IShopPurchaseView::Name;

    Engine::Ref<Engine::Image> windowImage;
    std::shared_ptr<Engine::Sprite> bgQuestions;
    std::shared_ptr<Engine::Sprite> bgBonuses;
    Engine::Ref<Engine::SceneObject> promoLabel;
    Engine::Ref<Engine::SceneObject> groupSingleItem;
    Engine::Ref<Engine::SceneObject> groupMultiBonuses;
    Engine::Ref<Engine::Image> imageSingleItem;
    // The lists for the bonus layout have no fixed length here, so code that walks them has to go
    // by their size.
    std::vector<Engine::Ref<Engine::Image>> imagesMultiBonuses;
    std::shared_ptr<Engine::Sprite> spriteItemBombs;
    std::shared_ptr<Engine::Sprite> spriteItemLetters;
    std::shared_ptr<Engine::Sprite> spriteItemDefinitions;
    std::shared_ptr<Engine::Sprite> spriteItemQuestions;
    Engine::Ref<Engine::SceneObject> specialObjectDefinitions;
    std::vector<Engine::Ref<Engine::SceneObject>> specialObjectDefinitionsInMultiBonuses;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> itemAmountText;
    std::vector<Engine::Ref<Engine::Text>> multipackItemAmountTexts;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> watchAdsText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> offlineText;
    Engine::Ref<Engine::SceneObject> loadingObj;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> adsButton;

    // Two field lists are joined into one tuple. A new reference has to be added to one of them,
    // as a member named in neither is not part of what this returns.
    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(ShopPurchaseView, windowImage, bgQuestions, bgBonuses, promoLabel,
                                 groupSingleItem, groupMultiBonuses, imageSingleItem, imagesMultiBonuses,
                                 spriteItemBombs, spriteItemLetters, spriteItemDefinitions,
                                 spriteItemQuestions),
            VEXO_TEMPLATE_FIELDS(ShopPurchaseView, specialObjectDefinitions,
                                 specialObjectDefinitionsInMultiBonuses, titleText, itemAmountText,
                                 multipackItemAmountTexts, descriptionText, watchAdsText, priceText,
                                 offlineText, loadingObj, closeButton, buyButton, adsButton));
    }

    Task<void> OnCloseAsync(CancellationToken token) override;
    Task<void> OnBuyAsync(CancellationToken token) override;
    Task<void> OnAdsAsync(CancellationToken token) override;
    void DisplayLoading(bool shown) override;
    // isOnline has three cases: online, offline, and an empty optional when no answer is given. A
    // plain truth test on the optional only tells whether there is an answer, not what it is.
    void DisplayItem(std::shared_ptr<IPurchasable> item, AdScenarioType adScenarioType,
                     std::optional<bool> isOnline) override;

    ShopPurchaseView() = default;
    // Copies member by member, so a copied popup shares its sprites with the original through the
    // shared pointers.
    ShopPurchaseView(const ShopPurchaseView&) = default;

private:
    // Both helpers borrow the item by const reference: they cannot change it, and they do not keep
    // it alive after the call.
    void DisplayQuestions(const IPurchasable& item, bool promo, bool needAds, int adQuantity);
    void DisplayBonuses(const IPurchasable& item, bool promo, bool needAds, int adQuantity);
};

}  // namespace Vexo
