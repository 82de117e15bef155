#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "game/Framework/View.h"
#include "game/Shop/ShopItemCategory.h"
#include "game/UI/Animation/Base/Uncopied.h"
#include "game/UI/Views/ShopPopupViewItem.h"

namespace Vexo {

class IPurchasable;

// One page of the shop popup: the catalogue category it holds, its header picture (which
// slides sideways on a page change), the page, its fade, the scrolled content with the entries.
struct ShopPopupViewCategory {
    ShopItemCategory name = ShopItemCategory::Bonuses;
    Engine::Ref<Engine::RectTransform> image;
    Engine::Ref<Engine::SceneObject> page;
    Engine::Ref<Engine::CanvasGroup> alphaGroup;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // The entries under `content`, inactive ones included; collected on first use.
    std::vector<Engine::Ref<ShopPopupViewItem>> items;
    bool itemsCollected = false;
};

}  // namespace Vexo

namespace Vexo::Engine {

// {"name": n, "image": {"ref": ...}, "page": ..., "alphaGroup": ..., "content": ..., "scrollRect": ...}
template <>
struct TemplateValue<Vexo::ShopPopupViewCategory> {
    static Vexo::ShopPopupViewCategory Read(const TemplateJson& json, const TemplateReadContext& context,
                                            std::string_view field);
};

}  // namespace Vexo::Engine

namespace Vexo {

// The paged shop: a questions page and a bonuses page, each a vertical list with one entry per
// catalogue item. Next, previous and a sideways swipe change the page with a slide; an entry
// touched answers its item. The view stays cached between openings.
class ShopPopupView final : public Engine::TemplateComponent<ShopPopupView, View> {
public:
    static constexpr std::string_view Name = "ShopPopupView";
    using Category = ShopPopupViewCategory;

    static constexpr float imageHideX = 600.0f;
    static constexpr float itemHideX = 800.0f;
    static constexpr float swipeThreshold = 25.0f;
    static constexpr int PageCount = 2;

    std::vector<Category> categories;
    Engine::Ref<Engine::Button> prev;
    Engine::Ref<Engine::Button> next;
    Engine::Ref<Engine::EventTrigger> swipeTrigger;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::SceneObject> loader;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(ShopPopupView, categories, prev, next, swipeTrigger, backButton,
                                             loader);
    }

    Task<void> BackAsync(CancellationToken token);
    void SetLoading(bool flag);
    // Shows the entries whose items the shop's runtime list holds, hides the others, and ends
    // with the item of the first entry touched.
    Task<std::shared_ptr<IPurchasable>> OnItemSelectedAsync(CancellationToken token);
    // Every page in its hidden state.
    void Clear();

    // Page changes: a request made while one with its hide animation runs is dropped.
    Task<void> SetPageAsync(int page, bool needAnimateHide);
    void SetPage(int page);
    void NextPage();
    void PrevPage();
    void OnSwipe(Engine::PointerEventData& event);

    int CurrentPage() const { return *currentPage_; }
    bool IsAnimating() const { return *isAnimating_; }
    const std::vector<ShopPopupViewItem*>& AllItems();
    // The page of an index: the category whose name the index's category is.
    Category* PageOf(int page);

    ShopPopupView() = default;
    ShopPopupView(const ShopPopupView&) = default;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Task<void> PageRoutine(Engine::Ref<ShopPopupView> self, int page, bool needAnimateHide);
    static Task<void> HidePage(Engine::Ref<ShopPopupView> self, int pageIndex, float direction);
    static Task<void> ShowPage(Engine::Ref<ShopPopupView> self, int pageIndex, float direction);
    static Task<std::shared_ptr<IPurchasable>> SelectRoutine(Engine::Ref<ShopPopupView> self,
                                                             CancellationToken token);
    void CollectItems(Category& category);
    // The entries whose own object is switched on, in order.
    static std::vector<Engine::RectTransform*> Moving(Category& category);

    const std::map<int, ShopItemCategory> pageCategories_{{0, ShopItemCategory::Questions},
                                                          {1, ShopItemCategory::Bonuses}};
    Uncopied<std::vector<ShopPopupViewItem*>> allItems_;
    Uncopied<bool> allItemsCollected_;
    Uncopied<int> currentPage_;
    Uncopied<bool> isAnimating_;
    Uncopied<std::vector<std::uint64_t>> listeners_;
};

}  // namespace Vexo
