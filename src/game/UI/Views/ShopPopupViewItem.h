#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vexo {

class IPurchasable;
class ShopItem;

// One entry of the shop popup, selling the catalogue item named by `item` (its key, which is
// its id). It sits in a holder object of its own: the popup hides the holder while the shop's
// runtime list does not hold the item. Its texts, icons and promotion badges follow the item
// each time the entry is enabled.
class ShopPopupViewItem final : public Engine::TemplateComponent<ShopPopupViewItem> {
public:
    static constexpr std::string_view Name = "ShopPopupViewItem";

    std::string item;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> description;
    std::vector<Engine::Ref<Engine::Text>> amountTexts;
    std::vector<Engine::Ref<Engine::SceneObject>> promo;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> iconBomb;
    Engine::Ref<Engine::SceneObject> iconLetter;
    Engine::Ref<Engine::SceneObject> iconDefinition;
    Engine::Ref<Engine::SceneObject> iconMultibonus;
    Engine::Ref<Engine::SceneObject> groupAmount;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(ShopPopupViewItem, item),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(ShopPopupViewItem, title, description, amountTexts, promo, button,
                                          iconBomb, iconLetter, iconDefinition, iconMultibonus, groupAmount));
    }

    const std::string& Id() const { return item; }
    // The item as the shop's runtime list holds it now; none while it does not.
    std::shared_ptr<ShopItem> Item() const;
    // The object that shows or hides the whole entry.
    Engine::SceneObject& Holder() const;

    // Ends with the entry's item at the next click on its button.
    Task<std::shared_ptr<IPurchasable>> OnClickAsync(CancellationToken token);

    // The localised title and description of the entry's item; none where the item's kind
    // has no text (the element then keeps what the template shows).
    std::optional<std::string> GetDefaultTitle(int amount) const;
    std::optional<std::string> GetDefaultDescription(int amount, int originalAmount) const;

    // Writes the item's amount, texts, icons and badges into the entry.
    void Display();

    ShopPopupViewItem() = default;
    ShopPopupViewItem(const ShopPopupViewItem&) = default;

protected:
    void OnEnable() override;

private:
    static Task<std::shared_ptr<IPurchasable>> ClickRoutine(Engine::Ref<ShopPopupViewItem> self,
                                                            CancellationToken token);
};

}  // namespace Vexo
