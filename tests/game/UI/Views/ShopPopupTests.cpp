/*
 * Plays the shop popup on a simulated screen: the harness taps, drags and advances time, while the
 * checks read the view, the scene tree by path and what the store recorded. The fixture wraps the
 * registered spawner, so the purchase popup is replaced by a stub that answers by itself, and
 * spawned popups can be counted by name. Most tests go through Open, which starts the controller,
 * runs frames until the popup has settled and returns its view. The running task stays in the
 * fixture, so a test can check whether the shop has closed. Texts are compared with the same
 * localization service the popup uses, so no wording is repeated here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Views/IShopPurchaseView.h"
#include "game/Models/PromosSharedData.h"
#include "game/UI/Views/ShopPopupView.h"
#include "support/InterceptingSpawner.h"
#include "support/PopupScreen.h"

namespace Vexo {
namespace {

using Page = ShopPopupController::Page;

std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "overlay" / name;
}

// The purchase popup, reduced to the player's choice: buy at once, or close.
class StubPurchaseView final : public Engine::ComponentOf<StubPurchaseView, View>, public IShopPurchaseView {
public:
    static constexpr std::string_view Name = "StubPurchaseView";
    bool buy = true;

    // The three choices can be awaited side by side: with buy set, only the buy task ends by
    // itself, and with buy cleared, only the close task does. The ads task never answers.
    Task<void> OnCloseAsync(CancellationToken token) override { return Answer(!buy, token); }
    Task<void> OnBuyAsync(CancellationToken token) override { return Answer(buy, token); }
    Task<void> OnAdsAsync(CancellationToken token) override { return Answer(false, token); }
    void DisplayLoading(bool) override {}
    void DisplayItem(std::shared_ptr<IPurchasable>, AdScenarioType, std::optional<bool>) override {}

private:
    // A chosen answer still takes one frame, so whoever shows the popup really has to wait for it.
    // The other branch waits on a condition that is never true, so only the token can end it.
    static Task<void> Answer(bool now, CancellationToken token) {
        if (now) return Async::NextFrame(token);
        return Async::WaitUntil([] { return false; }, token);
    }
};

// A store whose preparation ends only when the test lets it.
class SlowStore final : public IShopService {
public:
    bool released = false;

    bool IsInited() const override { return released; }
    // The raw pointer does not keep the store alive, so the store must outlive this wait. The test
    // holds it in a shared_ptr declared before the task.
    Task<bool> InitAsync(bool) override { return Prepare(this); }
    Task<std::map<std::string, std::shared_ptr<IPurchasable>>> GetAllAsync() override {
        return Task<std::map<std::string, std::shared_ptr<IPurchasable>>>::FromResult({});
    }
    std::shared_ptr<const IPurchasableMetadata> GetMetadata(const std::string&) const override {
        return nullptr;
    }
    Task<bool> PurchaseAsync(std::shared_ptr<IPurchasable>) override { return Task<bool>::FromResult(false); }
    Task<bool> RestoreTransactionsAsync() override { return Task<bool>::FromResult(false); }

private:
    static Task<bool> Prepare(SlowStore* self) {
        auto wait = Async::WaitUntil([self] { return self->released; });
        co_await wait;
        co_return true;
    }
};

// The shop popup on its own template and the shipped catalogue, a ready store, French texts;
// the purchase popup is a stand-in that buys or closes as the test says.
class ShopPagesTest : public ::testing::Test {
protected:
    ShopPagesTest() {
        // Needs the spawner that the screen member has registered, which is there because members
        // are built before this body runs. The wrapper then takes its place, so later lookups of
        // ISpawner get the wrapper.
        spawner = std::make_shared<Testing::InterceptingSpawner>(Services::GetService<ISpawner>());
        Services::Register<ISpawner>(spawner);
        spawner->Intercept(std::string(IShopPurchaseView::Name), [this](const SpawnRequest&) {
            auto& object = Engine::SceneObject::Create("ShopPurchaseView");
            auto& stub = object.AddComponent<StubPurchaseView>();
            // The flag is read at each spawn, not when the interceptor is set up, so a test can
            // change buyInStub between two purchases and the next popup follows it.
            stub.buy = buyInStub;
            stub.Init();
            return Engine::Ref<Engine::Component>(&stub);
        });
    }
    // Ends an opening that a test left running. The body runs before the members are destroyed, so
    // the screen and its services still exist while the controller stops.
    ~ShopPagesTest() override { ShopPopupController::Stop(); }

    // The 30 frames carry the popup through its opening and loading with a ready store. Tests that
    // want to see the loader start the controller themselves and run a single frame. The result
    // can be null, so callers assert on it first.
    ShopPopupView* Open(Page page) {
        run = ShopPopupController::StartAsync(page);
        harness.Frames(30);
        return ShopPopupController::GetOrCreate().View().Get();
    }
    // The holder of an entry, by the item it sells.
    Engine::SceneObject* Holder(const std::string& page, const std::string& key) {
        return harness.Find("ShopPopupView/Window/Page" + page + "/Scroll/Viewport/Content/" + key);
    }
    // A missing holder and an inactive one both count as not shown. Parents count too: an entry on
    // a hidden page is not shown, even if its own flag is on.
    bool Shown(const std::string& page, const std::string& key) {
        auto* holder = Holder(page, key);
        return holder != nullptr && holder->ActiveInHierarchy();
    }
    // Follows the pointers without a check, so it may only be asked for entries that exist in the
    // list.
    ShopPopupViewItem& Entry(const std::string& page, const std::string& key) {
        return *Holder(page, key)->Find("Entry")->GetComponent<ShopPopupViewItem>();
    }
    // The x of a page's header picture: 0 for the page on show, plus or minus imageHideX once it
    // has slid away.
    float HeaderX(ShopPopupView& view, int page) { return view.PageOf(page)->image->AnchoredPosition().x; }

    // Must stay first: the three references below bind to its members, and members are initialized
    // in the order they are declared.
    Testing::PopupScreen screen;
    Testing::SceneHarness& harness = screen.harness;
    std::shared_ptr<LocalizationService>& localization = screen.localization;
    std::shared_ptr<Testing::ScriptedShopService>& store = screen.store;
    std::shared_ptr<Testing::InterceptingSpawner> spawner;
    std::optional<Task<std::monostate>> run;
    bool buyInStub = true;
};

TEST_F(ShopPagesTest, ItOpensOnTheAskedPageAndPagesWrapWithTheirSlideDirection) {
    // Prewarmed as the world map keeps it: the view and its page stay between openings.
    auto prewarm = ShopPopupController::GetOrCreate().ViewCache.Prewarm();
    harness.Time().RunUntilDone(prewarm, 60);
    auto* view = Open(Page::Questions);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_TRUE(harness.Find("ShopPopupView/Window/PageQuestions")->ActiveSelf());
    EXPECT_FALSE(harness.Find("ShopPopupView/Window/PageBonuses")->ActiveSelf());
    EXPECT_FALSE(harness.Find("ShopPopupView/Window/Loader")->ActiveSelf());
    ASSERT_TRUE(harness.SavePng(ScreenFile("shop-questions.png")));

    ASSERT_TRUE(harness.Tap("ShopPopupView/Window/Next"));
    // Three frames are enough for the change to begin but not to end, so the next tap lands in the
    // middle of the animation.
    harness.Frames(3);
    EXPECT_TRUE(view->IsAnimating());
    ASSERT_TRUE(harness.Tap("ShopPopupView/Window/Next")) << "dropped while the change plays";
    harness.Advance(1.5);
    // There are two pages, so a second accepted tap would have wrapped round to 0. Page 1 shows
    // that only the first tap counted.
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(HeaderX(*view, 0), ShopPopupView::imageHideX) << "next slides the pictures to the right";
    EXPECT_FLOAT_EQ(HeaderX(*view, 1), 0.0f);
    ASSERT_TRUE(harness.SavePng(ScreenFile("shop-bonuses.png")));

    view->NextPage();  // past the last page: the first again
    harness.Advance(1.5);
    EXPECT_EQ(view->CurrentPage(), 0);
    view->PrevPage();  // before the first page: the last
    harness.Advance(1.5);
    EXPECT_EQ(view->CurrentPage(), 1);
    // Both directions lead from page 0 to page 1 here, so the page number cannot tell them apart.
    // Only the sign of the hidden picture's x does.
    EXPECT_FLOAT_EQ(HeaderX(*view, 0), -ShopPopupView::imageHideX) << "previous slides them to the left";

    ShopPopupController::Stop();
    // Lets the closing finish before the popup is opened again.
    harness.Frames(20);
    auto* again = Open(Page::Bonuses);
    EXPECT_EQ(again, view) << "the cached view";
    EXPECT_EQ(view->CurrentPage(), 1);
    const auto plain = ShopPopupController::StartAsync(CancellationToken{});
    harness.Frames(30);
    EXPECT_EQ(view->CurrentPage(), 1) << "the shop button's page";
    ShopPopupController::Stop();
    harness.Frames(20);
    // Released only now, because the check for the same view pointer needs the prewarmed view to
    // survive the closing in between.
    prewarm.Result().Dispose();
}

TEST_F(ShopPagesTest, ASwipeChangesThePageOnlyBeyondTwentyFiveAlongX) {
    auto* view = Open(Page::Questions);
    ASSERT_NE(view, nullptr);
    struct Case {
        Engine::Vector2 delta;
        int page;
    };
    // The limit itself does not count: 25 stays, 26 turns, and 80 along y does nothing. The cases
    // share one view, so each starts on the page the last one left: 26 goes from 0 to 1, then -26
    // goes from 1 back to 0.
    const Case cases[] = {{{25, 0}, 0}, {{-25, 0}, 0}, {{0, 80}, 0}, {{26, 0}, 1}, {{-26, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        Engine::PointerEventData event;
        event.delta = c.delta;
        view->OnSwipe(event);
        // Runs the change to its end, since input that arrives during the animation is dropped and
        // would spoil the next case.
        harness.Advance(1.5);
        EXPECT_EQ(view->CurrentPage(), c.page);
    }
    // A real drag fires on every move; only the first turns the page.
    ASSERT_TRUE(harness.Drag("ShopPopupView/Window/Swipe", {300, 0}, 6));
    harness.Advance(1.5);
    // The last case ended on page 0, so one turn gives 1, while a second would have led back to 0.
    EXPECT_EQ(view->CurrentPage(), 1);
}

TEST_F(ShopPagesTest, EntriesFollowTheRuntimeListWithAPromotionInPlaceOfItsOriginal) {
    auto promos = std::make_shared<PromosConfig>();
    promos->packs = {{"questions_80", "questions_80_promo"}};
    // Set before the popup opens, so that the list built for this opening already contains the
    // promotion.
    SharedData::Get<PromosSharedData>()->Config = promos;
    auto* view = Open(Page::Questions);
    ASSERT_NE(view, nullptr);
    harness.Advance(1.0);
    EXPECT_TRUE(Shown("Questions", "questions_30"));
    EXPECT_FALSE(Shown("Questions", "questions_80")) << "replaced by its promotion";
    EXPECT_TRUE(Shown("Questions", "questions_80_promo"));
    EXPECT_FALSE(Shown("Bonuses", "bonus_all_promo")) << "not swapped in";
    auto& promo = Entry("Questions", "questions_80_promo");
    EXPECT_TRUE(promo.promo[0]->ActiveSelf());
    // The expected text is built from the localized template: 100 goes in for _VAL_ and 80 for
    // _VAL2_. The first search cannot hit the second placeholder, whose fifth character is a 2. If
    // a placeholder is missing from the text, find returns npos and replace throws, which fails
    // the test.
    std::string description = localization->GetText("POPUP_BUYBONUS_PROMO_DESCRIPTION");
    description.replace(description.find("_VAL_"), 5, "100");
    description.replace(description.find("_VAL2_"), 6, "80");
    EXPECT_EQ(promo.description->GetText(), description);
    auto& questions = Entry("Questions", "questions_30");
    EXPECT_FALSE(questions.promo[0]->ActiveSelf());
    EXPECT_EQ(questions.amountTexts[0]->GetText(), "30");
    EXPECT_EQ(questions.title->GetText(), localization->GetText("POPUP_SHOP_TITLE_QUESTIONS"));
    EXPECT_EQ(questions.GetDefaultDescription(30, 30), std::nullopt)
        << "a questions pack has no description key";
    EXPECT_EQ(questions.groupAmount.Get(), nullptr);
    ASSERT_TRUE(harness.SavePng(ScreenFile("shop-questions-promo.png")));

    // On every entry, a shown promotion badge leaves the amount it sells readable.
    for (ShopPopupViewItem* item : view->AllItems()) {
        SCOPED_TRACE(item->Id());
        // Entries without an amount group, such as the questions packs, are measured by their
        // first amount text instead.
        const auto& amount = item->groupAmount ? *item->groupAmount : item->amountTexts[0]->Owner();
        const Engine::Rect under = amount.GetRectTransform()->WorldRect();
        const Engine::Rect badge = item->promo[0]->GetRectTransform()->WorldRect();
        // Two rectangles are apart when one ends before the other begins on at least one axis.
        // Shared edges are allowed: a badge ending at x 50 beside an amount starting at x 50
        // passes.
        const bool apart = badge.Max().x <= under.Min().x || under.Max().x <= badge.Min().x ||
                           badge.Max().y <= under.Min().y || under.Max().y <= badge.Min().y;
        EXPECT_TRUE(apart) << "the badge covers the amount";
    }
}

TEST_F(ShopPagesTest, BonusEntriesShowTheirIconTitleAndAmountGroup) {
    auto* view = Open(Page::Bonuses);
    ASSERT_NE(view, nullptr);
    harness.Advance(1.0);
    struct Case {
        const char* key;
        const char* icon;  // the one icon shown
        const char* titleKey;
        bool amountGroup;
    };
    const Case cases[] = {
        {"bonus_bomb", "IconBomb", "POPUP_SHOP_TITLE_BOMB", true},
        {"bonus_letter", "IconLetter", "POPUP_SHOP_TITLE_LETTER", true},
        {"bonus_definition", "IconDefinition", "POPUP_SHOP_TITLE_DEFINITION", true},
        {"bonus_all", "IconMultibonus", "POPUP_SHOP_TITLE_ALL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto& entry = Entry("Bonuses", c.key);
        // All four icons are compared with the one expected, so a second icon left on fails as
        // surely as a missing one.
        for (const char* icon : {"IconBomb", "IconLetter", "IconDefinition", "IconMultibonus"})
            EXPECT_EQ(entry.Owner().Find(icon)->ActiveSelf(), std::string(icon) == c.icon) << icon;
        // For bonus_all the group exists but is switched off, unlike a questions pack, where the
        // reference itself is null.
        EXPECT_EQ(entry.groupAmount->ActiveSelf(), c.amountGroup);
        EXPECT_EQ(entry.title->GetText(), localization->GetText(c.titleKey));
    }
}

TEST_F(ShopPagesTest, BackDuringTheLoaderClosesAndTheNextOpeningLoadsAgain) {
    // A forced refresh with a store that takes its time holds the popup's refresh behind it.
    auto slow = std::make_shared<SlowStore>();
    Services::Register<IShopService>(slow);
    auto busy = SharedData::Get<Shop>()->InitAsyncForced(true);
    // Gives the forced refresh time to reach the store and start waiting before the popup asks for
    // its own.
    harness.Frames(2);
    run = ShopPopupController::StartAsync(Page::Questions);
    harness.Frames(1);
    auto* view = ShopPopupController::GetOrCreate().View().Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(harness.Find("ShopPopupView/Window/Loader")->ActiveSelf());
    ASSERT_TRUE(harness.Tap("ShopPopupView/Window/Back"));
    harness.Frames(30);
    // The opening must end although the store is still not ready: closing does not wait for the
    // loading.
    EXPECT_TRUE(run->IsCompleted());
    run = ShopPopupController::StartAsync(Page::Questions);
    harness.Frames(1);
    // The store is still unreleased, so this opening has to wait in its turn and shows the loader
    // again.
    EXPECT_TRUE(harness.Find("ShopPopupView/Window/Loader")->ActiveSelf()) << "loading again";
    slow->released = true;
    harness.Frames(30);
    EXPECT_FALSE(harness.Find("ShopPopupView/Window/Loader")->ActiveSelf());
    EXPECT_TRUE(busy.IsCompletedSuccessfully());
}

TEST_F(ShopPagesTest, EachFailedPurchaseShowsOneErrorPopupAndTheShopWaitsForTheNextChoice) {
    // One failing result for each of the two attempts below.
    store->purchases.Queue(false);
    store->purchases.Queue(false);
    auto* view = Open(Page::Questions);
    ASSERT_NE(view, nullptr);
    harness.Advance(1.0);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(
            harness.Tap("ShopPopupView/Window/PageQuestions/Scroll/Viewport/Content/questions_30/Entry"));
        harness.Frames(30);
        // The count runs over the whole test, so being equal to the attempt number means exactly
        // one new error popup per failure.
        EXPECT_EQ(spawner->Count("ErrorsPopupView"), attempt);
        ASSERT_TRUE(harness.Tap("ErrorsPopupView/Card/Ok"));
        harness.Frames(30);
    }
    // The store records each purchase asked of it, including those that fail, so both attempts are
    // listed.
    EXPECT_EQ(store->purchased, (std::vector<std::string>{"questions_30", "questions_30"}));
    buyInStub = false;  // closed without buying: no error
    ASSERT_TRUE(harness.Tap("ShopPopupView/Window/PageQuestions/Scroll/Viewport/Content/questions_30/Entry"));
    harness.Frames(30);
    EXPECT_EQ(spawner->Count("ErrorsPopupView"), 2);
    EXPECT_FALSE(run->IsCompleted()) << "the shop stays open";
}

}  // namespace
}  // namespace Vexo
