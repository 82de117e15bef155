/*
 * Fills one shop entry from the catalogue item its key names, and turns a click on its button into
 * that item. Enabling the entry runs Display, which looks the item up, tests its class for a bonus
 * pack or a questions pack, and writes amounts, localised texts, badges and icons. The text
 * builders look the item up again themselves and return nothing where they have no text, and the
 * label is then left alone. A click wait makes its own lookup once the click has come, so the item
 * is not stored between calls.
 */
#include "game/UI/Views/ShopPopupViewItem.h"

#include <fmt/format.h>

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopExtensions.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {
namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the marker is
// not expanded again. `what` must not be empty, because an empty marker matches at every position
// and the loop relies on running out of matches.
std::string Replaced(std::string text, std::string_view what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string Localized(std::string_view key) {
    return Services::GetService<ILocalizationService>()->GetText(key);
}

// The switch compares whole values, so a type that combines several kinds matches none of the
// three cases and gets `all`.
std::string_view BonusKey(BonusType type, std::string_view definition, std::string_view letter,
                          std::string_view bomb, std::string_view all) {
    switch (type) {
        case BonusType::Definition:
            return definition;
        case BonusType::Letter:
            return letter;
        case BonusType::Bomb:
            return bomb;
        default:
            return all;
    }
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

}  // namespace

std::shared_ptr<ShopItem> ShopPopupViewItem::Item() const {
    return SharedData::Get<Shop>()->Get(item);
}

// An entry without a parent acts as its own holder, so the caller gets an object to switch in
// either case.
Engine::SceneObject& ShopPopupViewItem::Holder() const {
    Engine::SceneObject* parent = Owner().Parent();
    return parent != nullptr ? *parent : Owner();
}

Task<std::shared_ptr<IPurchasable>> ShopPopupViewItem::OnClickAsync(CancellationToken token) {
    return ClickRoutine(Engine::Ref<ShopPopupViewItem>(this), std::move(token));
}

// Static, with the entry passed as a Ref by value: the coroutine keeps its own handle through the
// wait and does not depend on a bare `this`, which may be gone when the click comes.
Task<std::shared_ptr<IPurchasable>> ShopPopupViewItem::ClickRoutine(Engine::Ref<ShopPopupViewItem> self,
                                                                    CancellationToken token) {
    auto click = ButtonExtensions::OnClickAsync(self ? self->button : Engine::Ref<Engine::Button>(), token);
    co_await click;
    // Resolved again after the wait: an entry that no longer exists ends the task with null. The
    // item is read at this point too, so it is the one on sale after the click, or null if the
    // shop's list has dropped it meanwhile.
    auto* entry = self.Get();
    co_return entry != nullptr ? std::shared_ptr<IPurchasable>(entry->Item()) : nullptr;
}

// A null item fails both casts and ends in nullopt. The item decides the key alone; the number
// comes from the caller.
std::optional<std::string> ShopPopupViewItem::GetDefaultTitle(int amount) const {
    const auto current = Item();
    std::string_view key;
    if (const auto* bonus = dynamic_cast<const ShopBonusPack*>(current.get())) {
        key = BonusKey(bonus->GetBonusType(), "POPUP_SHOP_TITLE_DEFINITION", "POPUP_SHOP_TITLE_LETTER",
                       "POPUP_SHOP_TITLE_BOMB", "POPUP_SHOP_TITLE_ALL");
    } else if (dynamic_cast<const ShopQuestionsPack*>(current.get()) != nullptr) {
        key = "POPUP_SHOP_TITLE_QUESTIONS";
    } else {
        return std::nullopt;
    }
    return Replaced(Localized(key), "_VAL_", std::to_string(amount));
}

std::optional<std::string> ShopPopupViewItem::GetDefaultDescription(int amount, int originalAmount) const {
    const auto current = Item();
    // Promotion is tested before the class, so a promoted questions pack gets a description here,
    // while an ordinary one falls through to nullopt.
    if (ShopExtensions::IsPromo(current.get())) {
        // `_VAL_` does not occur inside `_VAL2_`, so the inner pass leaves the second marker
        // whole. With amount 30 and original amount 20, `_VAL_` becomes 30 and `_VAL2_` becomes
        // 20.
        return Replaced(
            Replaced(Localized("POPUP_BUYBONUS_PROMO_DESCRIPTION"), "_VAL_", std::to_string(amount)),
            "_VAL2_", std::to_string(originalAmount));
    }
    if (const auto* bonus = dynamic_cast<const ShopBonusPack*>(current.get())) {
        const auto key = BonusKey(bonus->GetBonusType(), "POPUP_SHOP_DESCRIPTION_DEFINITION",
                                  "POPUP_SHOP_DESCRIPTION_LETTER", "POPUP_SHOP_DESCRIPTION_BOMB",
                                  "POPUP_SHOP_DESCRIPTION_ALL");
        return Replaced(Localized(key), "_VAL_", std::to_string(amount));
    }
    return std::nullopt;
}

void ShopPopupViewItem::OnEnable() {
    Display();
}

void ShopPopupViewItem::Display() {
    const auto current = Item();
    if (!current) return;  // not on sale: the popup keeps the entry hidden
    const bool isPromo = ShopExtensions::IsPromo(current.get());
    // Written for both outcomes, because an entry enabled again may still show badges from an
    // earlier promotion.
    for (const auto& badge : promo) SetActive(badge, isPromo);

    const auto* bonus = dynamic_cast<const ShopBonusPack*>(current.get());
    const auto* questions = dynamic_cast<const ShopQuestionsPack*>(current.get());
    // An item of neither class counts as 0, and the amount labels then read 0.
    const int amount = bonus ? bonus->Amount() : questions ? questions->Amount() : 0;
    const int before = bonus ? bonus->OriginalAmount() : questions ? questions->OriginalAmount() : 0;
    for (const auto& label : amountTexts)
        if (auto* text = label.Get()) text->SetText(std::to_string(amount));
    if (auto* label = title.Get())
        if (auto text = GetDefaultTitle(amount)) label->SetText(std::move(*text));
    if (auto* label = description.Get())
        if (auto text = GetDefaultDescription(amount, before)) label->SetText(std::move(*text));

    // For an item that is no bonus pack the four icons are not touched and stay as they were.
    if (bonus) {
        const auto type = static_cast<int>(bonus->GetBonusType());
        SetActive(iconBomb, type == static_cast<int>(BonusType::Bomb));
        SetActive(iconLetter, type == static_cast<int>(BonusType::Letter));
        SetActive(iconDefinition, type == static_cast<int>(BonusType::Definition));
        // Tests that all three low bits are set and ignores higher ones: 7 and 15 both pass, 6
        // does not.
        SetActive(iconMultibonus, (type & 7) == 7);
    }
    // Outside the bonus block so that it is also switched off for other items. For a bonus pack it
    // is the opposite of the multibonus icon.
    SetActive(groupAmount, bonus != nullptr && (static_cast<int>(bonus->GetBonusType()) & 7) != 7);
}

}  // namespace Vexo
