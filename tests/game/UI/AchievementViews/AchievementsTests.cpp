/*
 * Follows achievements from a report to the screen: a report raises the progress of matching
 * entries in the saved state, marks those it reaches and queues their banners, and the list popup
 * shows the catalogue with a mark on each row. A test sets the catalogue and any earlier save
 * first, then reports or opens the popup, then moves the virtual clock and looks at the scene. The
 * popup tests hold the popup's task from opening to closing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/time/DateTime.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Achievement.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/UI/AchievementViews/AchievementBannerView.h"
#include "game/UI/AchievementViews/AchievementsPopupView.h"
#include "game/UI/Controllers/AchievementsPopupController.h"
#include "game/UI/Modules/AchievementsModule.h"
#include "support/InterceptingSpawner.h"
#include "support/PopupScreen.h"

namespace Vexo {
namespace {

std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "overlay" / name;
}

// The id is copied and not moved, because the title and condition are built from it. That lets
// tests derive the expected texts: "a3" gives "Titre a3" and "Condition a3". The two dates are
// day/month and stay empty except for the "date" type.
std::shared_ptr<Achievement> Make(std::string id, std::string type, int quantity,
                                  std::optional<std::string> from = std::nullopt,
                                  std::optional<std::string> to = std::nullopt) {
    auto achievement = std::make_shared<Achievement>();
    achievement->Id = id;
    achievement->Type = std::move(type);
    achievement->Quantity = quantity;
    achievement->Title = "Titre " + id;
    achievement->Condition = "Condition " + id;
    achievement->Date1 = std::move(from);
    achievement->Date2 = std::move(to);
    return achievement;
}

// The module, its banner and the popup on the game's templates, French texts, a catalogue of
// the test's and a saved state; the local date is 25 December.
class AchievementsTest : public ::testing::Test {
protected:
    // At 10:00 UTC the local date is 25 December for offsets from -10 up to just under +14 hours,
    // so the date windows hardly depend on the machine's time zone.
    AchievementsTest() { harness.Time().Clock().SetUtcNow(Engine::DateTime::FromParts(2026, 12, 25, 10)); }

    void Catalogue(std::vector<std::shared_ptr<Achievement>> achievements) {
        services.appConfig->Achievements = std::move(achievements);
    }
    // Before the state is first read: as an earlier run left it.
    void Save(const GameState& state) { services.StoreState(state); }
    // Runs the clock until the load ends. The reference is to the state the provider keeps, so a
    // change made through it, as in MarkAchieved, is seen by later reads.
    GameState& State() {
        auto load = provider->LoadStateAsync();
        harness.Time().RunUntilDone(load, 10);
        return *load.Result();
    }
    void Report(AchievementType type) {
        // Finishes the load first, so the time allowed below goes to the report itself.
        State();
        auto report = SharedData::Get<AchievementsModule>()->ReportProgressAsync(type);
        harness.Time().RunUntilDone(report, 30);
        ASSERT_TRUE(report.IsCompletedSuccessfully());
    }
    // Looks at root objects of the loaded scenes and passes over a banner that is no longer valid,
    // so nullptr means that none is on screen.
    AchievementBannerView* Banner() {
        for (auto* scene : Engine::SceneManager::Main().LoadedScenes())
            for (const auto& root : scene->Roots())
                if (auto* banner = root->GetComponent<AchievementBannerView>();
                    banner != nullptr && banner->IsValid())
                    return banner;
        return nullptr;
    }
    std::string BannerText() {
        auto* banner = Banner();
        return banner != nullptr ? banner->description->GetText() : std::string("(no banner)");
    }
    std::string Expected(const std::string& title) {
        // The localized text holds the five-character marker _VAL_, which the title replaces.
        // Without the marker, find answers npos and replace throws std::out_of_range, which fails
        // the test.
        std::string text = localization->GetText("EXPLOITS_BANNER");
        return text.replace(text.find("_VAL_"), 5, title);
    }

    // Has to stay above the references below, which are bound to its members in declaration order.
    Testing::PopupScreen screen;
    Testing::StateServices& services = screen.services;
    Testing::SceneHarness& harness = screen.harness;
    std::shared_ptr<LocalizationService>& localization = screen.localization;
    std::shared_ptr<Testing::RecordingSoundSystem>& sound = screen.sound;
    std::shared_ptr<GameStateProvider>& provider = screen.states;
};

TEST_F(AchievementsTest, AReportStepsTheUnreachedAchievementsOfItsTypeAndDatesOnlyInsideTheirWindow) {
    Catalogue({Make("partie_1", "partie", 1), Make("partie_3", "partie", 3), Make("mot_1", "mot", 1),
               Make("noel", "date", 1, "24/12", "26/12"), Make("musique", "date", 1, "21/6", "21/6"),
               Make("broken", "date", 1, "31/13", "2/1")});
    // The first report takes partie_1 to 1 of 1 and closes it. The second leaves it at 1 while
    // partie_3 goes on to 2 of 3.
    Report(AchievementType::partie);
    Report(AchievementType::partie);
    Report(AchievementType::date);
    const GameState& state = State();
    struct Case {
        const char* id;
        int progress;
        bool achieved;
    };
    const Case cases[] = {
        {"partie_1", 1, true},  // reached at once, then never counted again
        {"partie_3", 2, false}, {"mot_1", 0, false},  {"noel", 1, true},
        {"musique", 0, false},  {"broken", 0, false},  // an unreadable window counts nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(state.GetAchievementProgress(c.id), c.progress);
        EXPECT_EQ(AchievementsModule::IsAchieved(c.id, state), c.achieved);
    }
}

TEST_F(AchievementsTest, AnOldSaveAtItsQuantityIsRaisedOnceMoreAndMarkedWithItsBanner) {
    Catalogue({Make("mot_50", "mot", 50)});
    GameState saved;
    auto data = std::make_shared<AchievementData>();
    data->id = "mot_50";
    data->progress = 50;
    // The mark, not the count, decides whether an achievement is still open. With 50 of 50 but no
    // mark, the next report counts to 51, finds the quantity reached and sets the mark.
    data->isAchieved = false;
    saved.achievementDatas = {data};
    Save(saved);
    Report(AchievementType::mot);
    EXPECT_EQ(State().GetAchievementProgress("mot_50"), 51);
    EXPECT_TRUE(AchievementsModule::IsAchieved("mot_50", State()));
    harness.Frames(3);
    EXPECT_EQ(BannerText(), Expected("Titre mot_50"));
}

TEST_F(AchievementsTest, TwoAchievementsOfOneReportShowTheirBannersOneAfterTheOther) {
    Catalogue({Make("mot_1", "mot", 1), Make("mot_1b", "mot", 1)});
    Report(AchievementType::mot);
    auto module = SharedData::Get<AchievementsModule>();
    EXPECT_TRUE(module->IsBannerShowing());
    // Both achievements were reached, but the one being shown is no longer part of the queue.
    EXPECT_EQ(module->WaitingBanners(), 1u);
    harness.Frames(3);
    EXPECT_EQ(BannerText(), Expected("Titre mot_1"));
    EXPECT_EQ(sound->Count("play woosh"), 1);
    harness.Advance(0.6);
    ASSERT_TRUE(harness.SavePng(ScreenFile("achievement-banner.png")));

    auto* first = Banner();
    // With the 0.6 above, about 4.1 seconds have passed, by which time the first banner must be
    // gone and the second up. A further 4.0 seconds must end the second one too.
    harness.Advance(3.5);
    auto* second = Banner();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the second banner comes once the first is gone";
    EXPECT_EQ(BannerText(), Expected("Titre mot_1b"));
    harness.Advance(4.0);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(module->IsBannerShowing());
    EXPECT_EQ(module->WaitingBanners(), 0u);
}

TEST_F(AchievementsTest, ABannerThatCannotBeSpawnedIsSkippedAndTheQueueGoesOn) {
    Catalogue({Make("mot_1", "mot", 1), Make("mot_1b", "mot", 1), Make("mot_1c", "mot", 1)});
    auto module = SharedData::Get<AchievementsModule>();
    // Calls the module directly, without any progress: the first banner is spawned and the other
    // two wait.
    module->ShowBanner(services.appConfig->Achievements[0]);
    module->ShowBanner(services.appConfig->Achievements[1]);
    module->ShowBanner(services.appConfig->Achievements[2]);
    harness.Frames(3);
    ASSERT_NE(Banner(), nullptr);
    // The next spawn fails: that banner is lost, the one after it still shows.
    auto spawner = std::make_shared<Testing::InterceptingSpawner>(Services::GetService<ISpawner>());
    Services::Register<ISpawner>(spawner);
    spawner->FailNext("AchievementBannerView");
    harness.Advance(3.5);
    EXPECT_EQ(spawner->Count("AchievementBannerView"), 2) << "the failed one, then the next";
    EXPECT_EQ(BannerText(), Expected("Titre mot_1c"));
    harness.Advance(4.0);
    EXPECT_FALSE(module->IsBannerShowing()) << "the queue emptied past the failure";
    EXPECT_EQ(module->WaitingBanners(), 0u);
}

// The list popup's rows against catalogues smaller than, as large as and larger than the rows
// the template holds, opened with and without a prewarmed view.
class AchievementsPopupTest : public AchievementsTest {
protected:
    // Must equal the number of rows in the popup's template, as the expected row counts are worked
    // out from it.
    static constexpr std::size_t AuthoredRows = 14;

    void CatalogueOf(std::size_t count) {
        std::vector<std::shared_ptr<Achievement>> all;
        for (std::size_t i = 0; i < count; ++i) all.push_back(Make("a" + std::to_string(i), "mot", 1));
        Catalogue(std::move(all));
    }
    void MarkAchieved(const std::string& id) {
        auto& state = State();
        auto data = std::make_shared<AchievementData>();
        data->id = id;
        data->progress = 1;
        data->isAchieved = true;
        // Appended without looking for an existing entry, so marking "a1" again in each round of
        // the size test adds an equal entry.
        state.achievementDatas.push_back(data);
    }
    // Opens the popup, lets it fill, and answers its rows.
    std::vector<AchievementMenuElement*> Open() {
        run = AchievementsPopupController::StartAsync();
        harness.Frames(20);
        auto* view = AchievementsPopupController::GetOrCreate().View().Get();
        // Without a view the answer is an empty list, which a size check in the test reports,
        // instead of a null access here.
        return view != nullptr ? view->Rows() : std::vector<AchievementMenuElement*>{};
    }
    void Close() {
        ASSERT_TRUE(harness.Tap("AchievementsPopupView/Window/Back"));
        harness.Frames(20);
        // The task from StartAsync lasts as long as the popup is open, so its completion shows
        // that Back closed it.
        EXPECT_TRUE(run->IsCompleted());
    }

    // Empty until the first Open, then kept so that Close can check the same run.
    std::optional<Task<void>> run;
};

TEST_F(AchievementsPopupTest, RowsMatchTheCatalogueWhateverItsSizeAndBackCloses) {
    State();
    const auto& cache = AchievementsPopupController::GetOrCreate().ViewCache;
    // With 3 achievements the 14 rows remain and 11 keep their authored text, with 14 all are
    // filled, and with 20 the view needs six more.
    for (const std::size_t count : {std::size_t{3}, AuthoredRows, std::size_t{20}}) {
        SCOPED_TRACE(count);
        CatalogueOf(count);
        MarkAchieved("a1");
        const auto rows = Open();  // no prewarm: the opening makes the view and fills it
        ASSERT_EQ(rows.size(), std::max(count, AuthoredRows));
        auto* view = cache.View().Get();
        ASSERT_NE(view, nullptr);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(rows[i]->title->GetText(), "Titre a" + std::to_string(i));
            EXPECT_EQ(rows[i]->description->GetText(), "Condition a" + std::to_string(i));
            EXPECT_EQ(rows[i]->mark->GetSprite(), i == 1 ? view->spriteAchieved : view->spriteNotAchieved);
        }
        for (std::size_t i = count; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->title->GetText(), "") << "as authored";
        }
        if (count == 20) {
            ASSERT_TRUE(harness.SavePng(ScreenFile("achievements-popup-20.png")));
        }
        Close();
        harness.Frames(10);
    }
}

TEST_F(AchievementsPopupTest, APrewarmedViewShowsTheMarksOfTheStateAtEachOpeningAndAFreshOneFindsItsRows) {
    // More than the 14 authored rows, so row 15 exists only if the prewarmed view was given extra
    // ones.
    CatalogueOf(16);
    auto& controller = AchievementsPopupController::GetOrCreate();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto prewarm = controller.ViewCache.Prewarm();
        harness.Time().RunUntilDone(prewarm, 30);
        // Holds the prewarmed view over both openings of a round, until it is disposed of below.
        DisposableAction scope = prewarm.Result();
        auto rows = Open();
        ASSERT_EQ(rows.size(), 16u);
        EXPECT_EQ(rows[15]->title->GetText(), "Titre a15");
        EXPECT_EQ(rows[3]->mark->GetSprite(), controller.View()->spriteNotAchieved);
        Close();
        // The view lives on between the two openings, so the second one has to read the state
        // again and not show the marks it set before.
        MarkAchieved("a3");
        rows = Open();
        EXPECT_EQ(rows[3]->mark->GetSprite(), controller.View()->spriteAchieved)
            << "the state at this opening";
        Close();
        // The map's screen ends: the view goes, and the next prewarm makes a fresh one.
        scope.Dispose();
        harness.Frames(10);
        // Takes back the mark on "a3", so that the second round starts with that row not achieved
        // again.
        State().achievementDatas.clear();
    }
}

}  // namespace
}  // namespace Vexo
