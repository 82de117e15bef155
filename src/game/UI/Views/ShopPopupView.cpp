/*
 * Drives a shop of pages that slide sideways and lets a caller wait for the item the player picks.
 * Buttons and swipes all end in SetPageAsync, which ignores a change while the busy flag is set;
 * PageRoutine then hides the current page and shows the next, with one direction for both halves.
 * Items are collected on first use, once per category. SelectRoutine hides the entries the shop
 * doesn't list and returns the clicked item. The routines hold the view by Ref, since it may be
 * destroyed during a wait.
 */
#include "game/UI/Views/ShopPopupView.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/tween/SceneTweens.h"
#include "game/Debug.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/LayoutFit.h"

namespace Vexo::Engine {

Vexo::ShopPopupViewCategory TemplateValue<Vexo::ShopPopupViewCategory>::Read(
    const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
    if (!json.is_object())
        context.Fail(field, "must be a page {\"name\": n, \"image\": ..., ...}, not " + json.dump());
    Vexo::ShopPopupViewCategory category;
    const auto read = [&](const char* key, auto& member) {
        using Member = std::decay_t<decltype(member)>;
        // A missing key keeps the member's default, so a page may name only the parts it has. A
        // present one is read under its own path, such as "pages.image" for the field "pages".
        if (json.contains(key))
            member = TemplateValue<Member>::Read(json[key], context, std::string(field) + "." + key);
    };
    read("name", category.name);
    read("image", category.image);
    read("page", category.page);
    read("alphaGroup", category.alphaGroup);
    read("content", category.content);
    read("scrollRect", category.scrollRect);
    return category;
}

}  // namespace Vexo::Engine

namespace Vexo {
namespace {

void SetX(Engine::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetY(Engine::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::RectTransform>& rect, bool active) {
    if (auto* target = rect.Get()) target->Owner().SetActive(active);
}

}  // namespace

void ShopPopupView::RemapReferences(const Engine::CloneMap& map) {
    TemplateComponent::RemapReferences(map);
    // The references inside each category are mapped one by one; otherwise a cloned popup would go
    // on moving the pages of its source.
    for (auto& category : categories) {
        category.image.Remap(map);
        category.page.Remap(map);
        category.alphaGroup.Remap(map);
        category.content.Remap(map);
        category.scrollRect.Remap(map);
        // Dropped rather than remapped: CollectItems finds the clone's own items on first use.
        category.items.clear();
        category.itemsCollected = false;
    }
}

void ShopPopupView::OnEnable() {
    // The handlers capture a Ref, not this, so an event that arrives after the view is destroyed
    // finds null and does nothing.
    Engine::Ref<ShopPopupView> self(this);
    listeners_->clear();
    if (auto* button = next.Get())
        listeners_->push_back(button->OnClick.Subscribe([self] {
            if (auto* view = self.Get()) view->NextPage();
        }));
    if (auto* button = prev.Get())
        listeners_->push_back(button->OnClick.Subscribe([self] {
            if (auto* view = self.Get()) view->PrevPage();
        }));
    if (auto* trigger = swipeTrigger.Get())
        listeners_->push_back(trigger->OnDragEvent.Subscribe([self](Engine::PointerEventData& event) {
            if (auto* view = self.Get()) view->OnSwipe(event);
        }));
}

void ShopPopupView::OnDisable() {
    // Subscriptions are stored in the order next, prev, swipe, with absent widgets skipped, so
    // this walk has to keep the same order: without a prev button, the swipe's entry is at index
    // 1.
    std::size_t i = 0;
    if (auto* button = next.Get()) button->OnClick.Unsubscribe((*listeners_)[i++]);
    if (auto* button = prev.Get(); button != nullptr && i < listeners_->size())
        button->OnClick.Unsubscribe((*listeners_)[i++]);
    if (auto* trigger = swipeTrigger.Get(); trigger != nullptr && i < listeners_->size())
        trigger->OnDragEvent.Unsubscribe((*listeners_)[i++]);
    listeners_->clear();
}

Task<void> ShopPopupView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(backButton, std::move(token));
}

void ShopPopupView::SetLoading(bool flag) {
    SetActive(loader, flag);
}

void ShopPopupView::CollectItems(Category& category) {
    // A flag, not an empty list, marks the work as done, so a category without items isn't
    // searched again.
    if (category.itemsCollected) return;
    category.itemsCollected = true;
    if (auto* content = category.content.Get())
        for (auto* entry : content->Owner().GetComponentsInChildren<ShopPopupViewItem>(true))
            category.items.emplace_back(entry);
}

const std::vector<ShopPopupViewItem*>& ShopPopupView::AllItems() {
    if (!*allItemsCollected_) {
        *allItemsCollected_ = true;
        for (auto& category : categories) {
            CollectItems(category);
            for (const auto& entry : category.items)
                if (auto* item = entry.Get()) allItems_->push_back(item);
        }
    }
    return *allItems_;
}

ShopPopupView::Category* ShopPopupView::PageOf(int page) {
    const auto wanted = pageCategories_.find(page);
    if (wanted == pageCategories_.end()) return nullptr;
    for (auto& category : categories)
        if (category.name == wanted->second) return &category;
    return nullptr;
}

void ShopPopupView::Clear() {
    // Leaves no page showing but doesn't change currentPage_, so a following SetPage still takes
    // its direction from the old page.
    for (auto& category : categories) {
        if (auto* image = category.image.Get()) SetX(*image, imageHideX);
        SetActive(category.page, false);
        SetActive(category.content, false);
    }
}

Task<std::shared_ptr<IPurchasable>> ShopPopupView::OnItemSelectedAsync(CancellationToken token) {
    return SelectRoutine(Engine::Ref<ShopPopupView>(this), std::move(token));
}

Task<std::shared_ptr<IPurchasable>> ShopPopupView::SelectRoutine(Engine::Ref<ShopPopupView> self,
                                                                 CancellationToken token) {
    const auto shop = SharedData::Get<Shop>();
    auto init = shop->InitAsync();
    co_await init;
    auto* view = self.Get();
    // A view destroyed while the shop starts up counts as a cancelled choice: the caller gets an
    // exception, not a null item.
    if (view == nullptr) throw OperationCanceled();
    const auto runtime = shop->GetAll().value_or(std::vector<std::shared_ptr<ShopItem>>{});
    // A promotion shows in place of the entry it replaces; an item not on sale stays hidden.
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<ShopPopupViewItem>> entries;
    for (auto* entry : view->AllItems()) {
        bool onSale = false;
        for (const auto& item : runtime) onSale = onSale || (item && item->Id() == entry->Id());
        entry->Holder().SetActive(onSale);
        // Both lists grow together, so the index of the clicked button also picks its entry;
        // leaving a hidden entry out of only one of them would shift the result.
        entries.emplace_back(entry);
        buttons.push_back(entry->button);
    }
    for (auto& category : view->categories)
        if (auto* content = category.content.Get()) FitHeightToLayout(*content);
    auto click = ButtonExtensions::OnFirstClickAsync(buttons, token);
    const int index = co_await click;
    auto* chosen = entries[static_cast<std::size_t>(index)].Get();
    co_return chosen != nullptr ? std::shared_ptr<IPurchasable>(chosen->Item()) : nullptr;
}

void ShopPopupView::SetPage(int page) {
    Async::Forget(SetPageAsync(page, true), Name);
}

void ShopPopupView::NextPage() {
    SetPage(*currentPage_ + 1);
}

void ShopPopupView::PrevPage() {
    SetPage(*currentPage_ - 1);
}

void ShopPopupView::OnSwipe(Engine::PointerEventData& event) {
    const float dx = event.delta.x;
    const int sign = dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0);
    // A single drag event has to move further than the threshold: with a threshold of 10, a delta
    // of -12 goes to the previous page, while -10 does nothing.
    if (sign == 0 || std::fabs(dx) <= swipeThreshold) return;
    Debug::Log(fmt::format("delta {0} > swipe threshold {1} : swiping...", std::fabs(dx), swipeThreshold));
    Async::Forget(SetPageAsync(*currentPage_ + sign, true), Name);
}

Task<void> ShopPopupView::SetPageAsync(int page, bool needAnimateHide) {
    // Dropped, not queued: the drag fires on every move while a change plays.
    if (*isAnimating_) return Task<void>::CompletedTask();
    return PageRoutine(Engine::Ref<ShopPopupView>(this), page, needAnimateHide);
}

std::vector<Engine::RectTransform*> ShopPopupView::Moving(Category& category) {
    std::vector<Engine::RectTransform*> moving;
    for (const auto& entry : category.items)
        if (auto* item = entry.Get(); item != nullptr && item->Owner().ActiveSelf())
            if (auto* rect = item->GetRectTransform()) moving.push_back(rect);
    return moving;
}

Task<void> ShopPopupView::PageRoutine(Engine::Ref<ShopPopupView> self, int page, bool needAnimateHide) {
    // Compared before the page number is wrapped, so a step over the end keeps its direction. With
    // a PageCount of 4, going from 3 to 4 moves forward and lands on 0; going from 0 to -1 moves
    // back and lands on 3, since -1 % 4 is -1 in C++ and (-1 + 4) % 4 is 3.
    const float direction = *self->currentPage_ < page ? 1.0f : -1.0f;
    if (needAnimateHide) {
        *self->isAnimating_ = true;
        auto hide = HidePage(self, *self->currentPage_, direction);
        co_await hide;
        if (!self) co_return;
    }
    *self->currentPage_ = ((page % PageCount) + PageCount) % PageCount;
    auto show = ShowPage(self, *self->currentPage_, direction);
    co_await show;
    // Cleared only after the show has ended, because SetPageAsync accepts changes again from here
    // on.
    if (auto* view = self.Get()) *view->isAnimating_ = false;
}

Task<void> ShopPopupView::HidePage(Engine::Ref<ShopPopupView> self, int pageIndex, float direction) {
    auto* page = self->PageOf(pageIndex);
    if (page == nullptr) co_return;
    Category& category = *page;
    self->CollectItems(category);
    std::vector<Tween> running;
    // Going forward, the image leaves towards +imageHideX and ShowPage brings the next one in from
    // -imageHideX, so the old and the new page move the same way.
    if (auto* image = category.image.Get())
        running.push_back(Engine::TweenAnchorPosX(*image, direction * imageHideX, 0.3).SetEase(Ease::InQuad));
    if (auto* group = category.alphaGroup.Get())
        running.push_back(Engine::TweenAlpha(*group, 0.0f, 0.3).SetEase(Ease::Linear));
    const auto moving = Moving(category);
    // The items leave in an overlapping row: each starts 0.05 after the one before and takes 0.08,
    // so three items start at 0, 0.05 and 0.1, and the last is done at 0.18.
    if (!moving.empty()) {
        auto leave = Tweens::NewSequence();
        double at = 0.0;
        for (auto* rect : moving) {
            leave.Insert(at,
                         Engine::TweenAnchorPosX(*rect, direction * itemHideX, 0.08).SetEase(Ease::InQuad));
            at += 0.05;
        }
        running.push_back(leave);
    }
    // The tweens run together, so waiting for them in turn ends with the longest one, not after
    // the sum of all.
    for (const Tween& tween : running) {
        auto done = tween.AwaitCompletion();
        co_await done;
    }
    if (!self) co_return;
    page = self->PageOf(pageIndex);
    SetActive(page->page, false);
    SetActive(page->content, false);
}

Task<void> ShopPopupView::ShowPage(Engine::Ref<ShopPopupView> self, int pageIndex, float direction) {
    auto* category = self->PageOf(pageIndex);
    if (category == nullptr) co_return;
    self->CollectItems(*category);
    if (auto* image = category->image.Get()) SetX(*image, -direction * imageHideX);
    SetActive(category->page, true);
    SetActive(category->content, true);
    // Kept far off for one frame while the layout settles, because the real start position needs
    // the content's size.
    if (auto* content = category->content.Get()) SetY(*content, 10000.0f);
    auto settle = Async::NextFrame();
    co_await settle;
    if (!self) co_return;
    category = self->PageOf(pageIndex);
    auto* content = category->content.Get();
    auto* scroll = category->scrollRect.Get();
    if (content != nullptr) {
        const float viewHeight = scroll != nullptr && scroll->GetRectTransform() != nullptr
                                     ? scroll->GetRectTransform()->Size().y
                                     : 0.0f;
        // Starts the list scrolled by the part that doesn't fit: content 900 high in a view of 600
        // starts at 300, and the last tween brings it to 0.
        SetY(*content, content->Size().y - viewHeight);
    }
    // Off while the list's position is animated, so that the player's scrolling can't work against
    // the tween; it comes back on at the end.
    if (scroll != nullptr) scroll->SetEnabled(false);
    if (auto* group = category->alphaGroup.Get()) group->SetAlpha(1.0f);

    std::vector<Tween> running;
    if (auto* image = category->image.Get())
        running.push_back(Engine::TweenAnchorPosX(*image, 0.0f, 0.3).SetEase(Ease::OutQuad));
    const auto moving = Moving(*category);
    if (!moving.empty()) {
        auto enter = Tweens::NewSequence();
        double at = 0.0;
        for (auto* rect : moving) {
            // Each item is placed at its start here, not when its turn comes; otherwise the later
            // ones would stand at their old place until then.
            SetX(*rect, -direction * itemHideX);
            enter.Insert(at, Engine::TweenAnchorPosX(*rect, 0.0f, 0.08).SetEase(Ease::OutQuad));
            at += 0.05;
        }
        running.push_back(enter);
    }
    for (const Tween& tween : running) {
        auto done = tween.AwaitCompletion();
        co_await done;
    }
    if (!self) co_return;
    category = self->PageOf(pageIndex);
    content = category->content.Get();
    scroll = category->scrollRect.Get();
    // The list scrolls up to its top on its own; the player may scroll once it is there.
    if (content != nullptr) {
        // Nothing waits for the tween below, so its callback can run after this routine has ended,
        // and it holds a Ref in place of the raw pointer.
        Engine::Ref<Engine::ScrollRect> scrollRef(scroll);
        Engine::TweenAnchorPos(*content, {content->AnchoredPosition().x, 0.0f}, 0.5)
            .SetEase(Ease::InOutQuad)
            .OnComplete([scrollRef] {
                if (auto* view = scrollRef.Get()) view->SetEnabled(true);
            });
    } else if (scroll != nullptr) {
        scroll->SetEnabled(true);
    }
}

}  // namespace Vexo
