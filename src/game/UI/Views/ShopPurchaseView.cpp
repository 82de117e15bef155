/*
 * Fills the purchase window for one item and hands out waits for its close, buy and ads buttons.
 * DisplayItem gathers the ad offer, price metadata, promotion flag and category, sets the
 * background and buttons, then passes the item to DisplayQuestions or DisplayBonuses for its texts
 * and pictures. Elements are reused from one call to the next, so whatever a path does not write
 * keeps its former content. Element references may be unset, and the small helpers then do
 * nothing.
 */
#include "game/UI/Views/ShopPurchaseView.h"

#include <fmt/format.h>

#include "engine/core/ToText.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Parse.h"
#include "engine/text/Replace.h"
#include "game/Debug.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopExtensions.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {
namespace {

using Engine::ReplaceAll;

std::string Text(std::string_view key) {
    return Services::GetService<ILocalizationService>()->GetText(key);
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// For fields that refer to a button or a text: it switches the whole object the component sits on,
// not the component.
template <class C>
void ShowOwner(const Engine::Ref<C>& component, bool shown) {
    if (auto* c = component.Get()) c->Owner().SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

// A null sprite hides the image's object, and a later real sprite shows it again. The pointer is
// copied into the image, not moved, because the next line still tests it.
void SetSprite(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* i = image.Get()) {
        i->SetSprite(sprite);
        i->Owner().SetActive(sprite != nullptr);
    }
}

// Used for the log line in DisplayItem; missing metadata prints as the word null.
std::string MetadataJson(const IPurchasableMetadata* metadata) {
    if (!metadata) return "null";
    return fmt::format(R"({{"name":"{}","description":"{}","price":"{}"}})", metadata->Name(),
                       metadata->Description(), metadata->Price());
}

}  // namespace

// This and the next two waits differ just in the button. Each returns the task of the click helper
// directly, with no coroutine of its own.
Task<void> ShopPurchaseView::OnCloseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(closeButton, std::move(token));
}

Task<void> ShopPurchaseView::OnBuyAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(buyButton, std::move(token));
}

Task<void> ShopPurchaseView::OnAdsAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(adsButton, std::move(token));
}

// DisplayItem writes the same object according to `isOnline`, so whichever of the two calls comes
// last decides whether the loader shows.
void ShopPurchaseView::DisplayLoading(bool shown) {
    Show(loadingObj, shown);
}

// Accepts a null item: background, price, buttons and loader are still set, and the part that
// needs an item is skipped.
void ShopPurchaseView::DisplayItem(std::shared_ptr<IPurchasable> item, AdScenarioType adScenarioType,
                                   std::optional<bool> isOnline) {
    const auto ads = SharedData::Get<AdSharedData>();
    // Availability and the scenario come from two separate lookups, so the scenario is checked for
    // null at each use, whatever `needAds` says.
    const bool needAds = ads->IsAvailable(adScenarioType);
    const auto scenario = ads->GetAdScenarioByType(adScenarioType);
    const std::string id = item ? item->Id() : std::string();
    Debug::Log(fmt::format(
        "[{}] DisplayItem(item={} adScenario={}) scenario={} isAvailable = {} needAdsButton={}", Name, id,
        ToString(adScenarioType), scenario ? Engine::Json::Serialize(*scenario, false) : "null",
        scenario ? std::string(Engine::BoolText(scenario->IsAvailable())) : std::string(),
        Engine::BoolText(needAds)));
    const auto shop = SharedData::Get<Shop>();
    const auto metadata = item ? shop->GetMetadata(id) : nullptr;
    const bool promo = ShopExtensions::IsPromo(item.get());
    const ShopItemCategory category = ShopExtensions::GetCategory(item.get());
    Debug::Log(fmt::format("[{}] DisplayItem({}) metadata={} isPromo={} category={}", Name, id,
                           MetadataJson(metadata.get()), Engine::BoolText(promo),
                           static_cast<int>(category)));

    // A category with no background of its own gives a null sprite, and the image's object is
    // switched off so that the former picture does not stay visible.
    if (auto* window = windowImage.Get()) {
        const auto background = category == ShopItemCategory::Bonuses     ? bgBonuses
                                : category == ShopItemCategory::Questions ? bgQuestions
                                                                          : nullptr;
        window->SetSprite(background);
        window->Owner().SetActive(background != nullptr);
    }
    Show(promoLabel, promo);
    // Without metadata the marker is replaced by an empty string, so the raw `_VAL_` does not
    // reach the player.
    SetText(priceText, ReplaceAll(Text("UI_BUY"), "_VAL_", metadata ? metadata->Price() : std::string()));
    // `isOnline` has three states. Empty means not yet known: the loader shows and both buttons
    // and the offline text are hidden. True shows the buy button, false the offline text. The ads
    // button needs a known state but not an online one: with false and an available ad, it appears
    // beside the offline text.
    ShowOwner(adsButton, isOnline.has_value() && needAds);
    ShowOwner(buyButton, isOnline.value_or(false));
    ShowOwner(offlineText, isOnline.has_value() && !*isOnline);
    Show(loadingObj, !isOnline.has_value());

    // Title, description and item pictures keep what the previous call wrote when there is no
    // item.
    if (!item) return;
    // No scenario counts as a quantity of 0, which the ad texts below would then print.
    const int quantity = scenario ? scenario->quantity : 0;
    // An item of any other category matches neither line, so its texts and pictures are not
    // written.
    if (category == ShopItemCategory::Questions) DisplayQuestions(*item, promo, needAds, quantity);
    if (category == ShopItemCategory::Bonuses) DisplayBonuses(*item, promo, needAds, quantity);
}

void ShopPurchaseView::DisplayQuestions(const IPurchasable& item, bool promo, bool needAds, int adQuantity) {
    const auto* pack = dynamic_cast<const ShopQuestionsPack*>(&item);
    // The pointer cast gives null for another class; the method then logs and leaves before it
    // changes any element.
    if (!pack) {
        Debug::LogError("Unknown questions shop item");
        return;
    }
    const std::string amount = ToText(pack->Amount());
    // Both groups are set each time, since an earlier bonus pack may have left the multi-bonus
    // group showing. The definition extras are switched off below for the same reason.
    Show(groupSingleItem, true);
    Show(groupMultiBonuses, false);
    SetSprite(imageSingleItem, spriteItemQuestions);
    SetText(itemAmountText, amount);
    Show(specialObjectDefinitions, false);
    for (const auto& object : specialObjectDefinitionsInMultiBonuses) Show(object, false);
    SetText(titleText, Text(promo ? "POPUP_BUYQUESTIONS_PROMO_TITLE" : "POPUP_BUYQUESTIONS_TITLE"));
    if (promo) {
        // The two markers do not overlap, so the order of the passes does not matter: for 30
        // questions in place of 20, `_VAL_` becomes 30 and `_VAL2_` becomes 20.
        SetText(descriptionText, ReplaceAll(ReplaceAll(Text("POPUP_BUYQUESTIONS_PROMO_DESCRIPTION"), "_VAL2_",
                                                       ToText(pack->OriginalAmount())),
                                            "_VAL_", amount));
    } else {
        SetText(descriptionText, ReplaceAll(Text("POPUP_BUYQUESTIONS_DESCRIPTION"), "_VAL_", amount));
    }
    // A quantity of 1 has its own key; every other number, 0 included, takes the second. Without
    // an ad offer the label is left alone, and DisplayItem has hidden the ads button.
    if (needAds)
        SetText(watchAdsText, ReplaceAll(Text(adQuantity == 1 ? "ADS_QUESTION_1" : "ADS_QUESTION_2"), "_VAL_",
                                         ToText(adQuantity)));
}

void ShopPurchaseView::DisplayBonuses(const IPurchasable& item, bool promo, bool needAds, int adQuantity) {
    // Requires a ShopBonusPack: a reference cast cannot yield null and throws std::bad_cast for
    // another class, unlike the pointer cast in DisplayQuestions.
    const auto& pack = dynamic_cast<const ShopBonusPack&>(item);
    const BonusType type = pack.GetBonusType();
    // Chooses between the two layouts: one group is shown and the other hidden, and each branch
    // also switches off the definition extras of the layout it does not use.
    const bool three = HasFlag(type, BonusType::Bomb | BonusType::Letter | BonusType::Definition);
    const std::string amount = ToText(pack.Amount());
    Show(groupSingleItem, !three);
    Show(groupMultiBonuses, three);
    if (three) {
        // The order here fixes what each slot of `imagesMultiBonuses` shows: bombs first, then
        // letters, then definitions.
        const std::shared_ptr<Engine::Sprite> pictures[] = {spriteItemBombs, spriteItemLetters,
                                                            spriteItemDefinitions};
        // Bounded by both lists, so a template with fewer images works and images beyond the third
        // are not touched.
        for (std::size_t i = 0; i < imagesMultiBonuses.size() && i < 3; ++i)
            SetSprite(imagesMultiBonuses[i], pictures[i]);
        for (const auto& text : multipackItemAmountTexts) SetText(text, amount);
        Show(specialObjectDefinitions, false);
        for (const auto& object : specialObjectDefinitionsInMultiBonuses)
            Show(object, HasFlag(type, BonusType::Definition));
    } else {
        // A type that equals none of the three single kinds gives a null sprite, and SetSprite
        // then hides the picture.
        SetSprite(imageSingleItem, type == BonusType::Bomb         ? spriteItemBombs
                                   : type == BonusType::Letter     ? spriteItemLetters
                                   : type == BonusType::Definition ? spriteItemDefinitions
                                                                   : nullptr);
        SetText(itemAmountText, amount);
        Show(specialObjectDefinitions, type == BonusType::Definition);
        for (const auto& object : specialObjectDefinitionsInMultiBonuses) Show(object, false);
    }
    // Compared by equality, so a combined type takes the ALL title even if it was shown in the
    // single-item layout.
    const char* title = type == BonusType::Bomb         ? "POPUP_BUYBONUS_TITLE_BOMB"
                        : type == BonusType::Letter     ? "POPUP_BUYBONUS_TITLE_LETTER"
                        : type == BonusType::Definition ? "POPUP_BUYBONUS_TITLE_DEFINITION"
                                                        : "POPUP_BUYBONUS_TITLE_ALL";
    // The promotion title is used as it stands, with no amount filled in; the ordinary titles
    // carry the amount.
    SetText(titleText, promo ? Text("POPUP_BUYBONUS_PROMO_TITLE") : ReplaceAll(Text(title), "_VAL_", amount));
    if (promo) {
        SetText(descriptionText, ReplaceAll(ReplaceAll(Text("POPUP_BUYBONUS_PROMO_DESCRIPTION"), "_VAL2_",
                                                       ToText(pack.OriginalAmount())),
                                            "_VAL_", amount));
    } else if (type == BonusType::Bomb || type == BonusType::Letter || type == BonusType::Definition) {
        // The descriptions for a single kind are also used unchanged; the amount goes into the
        // promotion and ALL texts.
        SetText(descriptionText, Text(type == BonusType::Bomb     ? "POPUP_BUYBONUS_BOMB"
                                      : type == BonusType::Letter ? "POPUP_BUYBONUS_LETTER"
                                                                  : "POPUP_BUYBONUS_DEFINITION"));
    } else {
        SetText(descriptionText, ReplaceAll(Text("POPUP_BUYBONUS_ALL"), "_VAL_", amount));
    }
    // Unlike the questions text, one key serves every quantity.
    if (needAds) SetText(watchAdsText, ReplaceAll(Text("ADS_POPUP_BONUS"), "_VAL_", ToText(adQuantity)));
}

}  // namespace Vexo
