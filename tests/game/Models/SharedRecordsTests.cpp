/*
 * Checks the in-memory records that the game's screens share, and the backend answers that are
 * read from JSON. The fixture registers a shared data provider and a scripted ads service before
 * it links the floors, so the records put their questions to an object whose answers and counters
 * the test holds. The ad tests load settings into the record first, because without them
 * availability is refused before the service is asked. The backend test at the end needs no
 * fixture, as it only turns text into records and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Backend/Endpoints/Crosspromo/Crosspromo.h"
#include "game/Backend/Endpoints/GlobalSettings/GlobalSettings.h"
#include "game/Backend/Endpoints/Logs/LogMessage.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/Models/PromosSharedData.h"
#include "game/Models/WorldCameraSharedData.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Startup.h"
#include "support/StateFixture.h"

namespace Vexo {
namespace {

// Answers as scripted and counts what it was asked.
class ScriptedAds final : public IAdsSystem {
public:
    Task<void> InitAsync() override { return {}; }
    bool DoesScenarioAllowInterstitial() override {
        // Counted whatever the answer is, so a test can tell a refusal by the service from one
        // made before the service was asked.
        ++interstitialQuestions;
        return allowInterstitial;
    }
    bool DoesScenarioAllowRewarded(AdScenarioType type) override {
        // The type itself is kept, in the order asked, so a test can check which scenario a bonus
        // was turned into.
        rewardedQuestions.push_back(type);
        return allowRewarded;
    }
    Task<void> ShowInterstitialAsync() override { return Task<void>::CompletedTask(); }
    Task<std::optional<bool>> ShowRewardedVideoAsync(AdScenarioType, CancellationToken) override {
        // Completes with an empty optional, neither true nor false; no test here shows a video.
        return Task<std::optional<bool>>::FromResult(std::nullopt);
    }

    bool allowInterstitial = true;
    bool allowRewarded = true;
    int interstitialQuestions = 0;
    std::vector<AdScenarioType> rewardedQuestions;
};

class SharedRecordsTest : public ::testing::Test {
protected:
    // The records reach the ads service and the shop as the application links them.
    SharedRecordsTest() : ads(std::make_shared<ScriptedAds>()) {
        // gtest builds the fixture anew for each test, so each one registers its own provider and
        // ads service.
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        Services::Register<IAdsSystem>(ads);
        Startup::LinkFloors();
    }

    // Parses an answer and wraps it in the shared pointer that AdSharedData::AdSettings takes. A
    // test may then change an entry through that pointer and the record sees the change.
    static std::shared_ptr<AdSettings> ReadAdSettings(std::string_view backendAnswer) {
        return std::make_shared<AdSettings>(Engine::Json::Deserialize<AdSettings>(backendAnswer, false));
    }

    // Declared before ads, so it is built before the constructor body registers the services and
    // is destroyed after ads.
    Testing::StateFixture fixture;
    std::shared_ptr<ScriptedAds> ads;
};

TEST_F(SharedRecordsTest, AdScenariosAreFoundByTypeFirstOneWinning) {
    AdSharedData data;
    EXPECT_TRUE(data.IsFirstTimeInterstitial);
    EXPECT_EQ(data.GetAdScenarioByType(AdScenarioType::scenarioMission), nullptr);
    // Without settings the ads system is not asked.
    EXPECT_FALSE(data.IsAvailable(AdScenarioType::scenarioPopupMap));
    EXPECT_EQ(ads->interstitialQuestions, 0);

    // Ids 1 and 2 share a scenario to show which one wins, id 3 gives its scenario as a number in
    // text, and ids 4 and 5 differ in one capital letter.
    data.AdSettings = ReadAdSettings(R"([
        {"id": 1, "scenario": "scenarioMission", "is_active": true, "quantity": 3, "bonus": "", "capping": 2},
        {"id": 2, "scenario": "scenarioMission", "is_active": true, "quantity": 9},
        {"id": 3, "scenario": "6", "bonus": "bomb"},
        {"id": 4, "scenario": "ScenarioPopupMap"},
        {"id": 5, "scenario": "scenarioPopupMap"}])");
    const auto mission = data.GetAdScenarioByType(AdScenarioType::scenarioMission);
    ASSERT_NE(mission, nullptr);
    // The first match is returned, with quantity 3; the 9 of id 2 is never reached.
    EXPECT_EQ(mission->id, 1);
    EXPECT_EQ(mission->quantity, 3);
    EXPECT_EQ(mission->capping, 2);
    // A number names the member; a name must match exactly.
    EXPECT_EQ(data.GetBonusAdScenario(BonusType::Bomb)->id, 3);
    EXPECT_EQ(data.GetBonusAdScenario(BonusType::Bomb)->GetBonusType(), BonusType::Bomb);
    EXPECT_EQ(data.GetAdScenarioByType(AdScenarioType::scenarioPopupMap)->id, 5);
    // Index 3 is id 4. Its capital S matches no name, so it reads as unknown, and the lookup above
    // passes over it to id 5.
    EXPECT_EQ((*data.AdSettings)[3]->GetScenarioType(), AdScenarioType::unknown);
    // A lookup for unknown is not refused: it finds the first entry whose name could not be read,
    // so a result other than nullptr does not prove that the scenario was recognised.
    EXPECT_EQ(data.GetAdScenarioByType(AdScenarioType::unknown)->id, 4);

    // An unreadable name is tried again once it is mended.
    (*data.AdSettings)[3]->scenario = "scenarioBonus";
    EXPECT_EQ((*data.AdSettings)[3]->GetScenarioType(), AdScenarioType::scenarioBonus);
}

TEST_F(SharedRecordsTest, BonusScenarioTypes) {
    // One bonus maps to one scenario. None and a combination of flags such as Letter with Bomb
    // both give unknown; the combination is not split into its parts.
    const std::vector<std::pair<BonusType, AdScenarioType>> cases = {
        {BonusType::Definition, AdScenarioType::scenarioPopupBonusDefinition},
        {BonusType::Letter, AdScenarioType::scenarioPopupBonusLetter},
        {BonusType::Bomb, AdScenarioType::scenarioPopupBonusBomb},
        {BonusType::None, AdScenarioType::unknown},
        {BonusType::Letter | BonusType::Bomb, AdScenarioType::unknown},
    };
    for (const auto& [bonus, type] : cases) EXPECT_EQ(AdSharedData::GetBonusAdScenarioType(bonus), type);

    AdScenario scenario;
    for (const auto& [text, bonus] :
         std::vector<std::pair<std::string, BonusType>>{{"letter", BonusType::Letter},
                                                        {"definition", BonusType::Definition},
                                                        {"Bomb", BonusType::None},
                                                        {"", BonusType::None}}) {
        // The same object takes a new text on each round, so GetBonusType must follow the current
        // text and not an earlier result. Matching is by exact case: "bomb" gives Bomb elsewhere,
        // while "Bomb" gives None.
        scenario.bonus = text;
        EXPECT_EQ(scenario.GetBonusType(), bonus) << text;
    }
}

TEST_F(SharedRecordsTest, AvailabilityAsksTheAdsSystemByKind) {
    AdSharedData data;
    // One scenario of each kind is listed and none for the bomb, so the three possible outcomes
    // can be told apart.
    data.AdSettings =
        ReadAdSettings(R"([{"scenario": "scenarioPopupMap"}, {"scenario": "scenarioPopupBonusLetter"}])");
    // The two kinds now answer differently: interstitials are refused while rewarded ads stay
    // allowed. The results below therefore show which question was put.
    ads->allowInterstitial = false;
    EXPECT_FALSE(data.IsAvailable(AdScenarioType::scenarioPopupMap));
    EXPECT_EQ(ads->interstitialQuestions, 1);
    // The overload for a bonus first turns Letter into scenarioPopupBonusLetter, and that type is
    // what the service is asked about.
    EXPECT_TRUE(data.IsAvailable(BonusType::Letter));
    EXPECT_EQ(ads->rewardedQuestions, std::vector<AdScenarioType>{AdScenarioType::scenarioPopupBonusLetter});
    // The settings hold no bomb scenario, so the refusal comes from the record itself and the
    // number of rewarded questions stays at 1.
    EXPECT_FALSE(data.IsAvailable(BonusType::Bomb));
    EXPECT_EQ(ads->rewardedQuestions.size(), 1u);
}

TEST_F(SharedRecordsTest, LevelSharedDataResets) {
    LevelSharedData data;
    // Run before each reset, so every reset starts from a full record and the fields it leaves
    // alone can be seen. JustFinishedLevel shares the level with CurrentLevel but holds its own
    // pointer, so clearing one does not clear the other.
    auto fill = [&] {
        data.CurrentUniverse =
            std::make_shared<Universe>(0, u'A', u'H', std::vector<std::shared_ptr<World>>{});
        data.CurrentLevel = std::make_shared<Level>();
        data.JustFinishedLevel = data.CurrentLevel;
        data.Score = 300;
        data.Percent = 75;
        data.Vexo = true;
        data.MissionStep = 2;
        data.NeedReplay = true;
    };
    fill();
    EXPECT_EQ(data.Stars(), 3);
    // The narrowest reset: it clears score, percent and the Vexo flag, and the current level stays
    // in place.
    data.ResetScore();
    EXPECT_EQ(data.Score, 0);
    EXPECT_EQ(data.Percent, 0);
    EXPECT_FALSE(data.Vexo);
    EXPECT_NE(data.CurrentLevel, nullptr);

    fill();
    // Drops the current level but keeps the universe, the mission step, the replay flag and the
    // level just finished, which can still be read afterwards.
    data.ResetLevel();
    EXPECT_EQ(data.CurrentLevel, nullptr);
    EXPECT_NE(data.CurrentUniverse, nullptr);
    EXPECT_NE(data.JustFinishedLevel, nullptr);
    EXPECT_EQ(data.MissionStep, 2);
    EXPECT_TRUE(data.NeedReplay);

    fill();
    // The widest of the three: the universe goes, and the level and score go with it. Even here
    // JustFinishedLevel survives, so whoever needs it gone has to clear it.
    data.ResetUniverse();
    EXPECT_EQ(data.CurrentUniverse, nullptr);
    EXPECT_EQ(data.CurrentLevel, nullptr);
    EXPECT_EQ(data.Score, 0);
    EXPECT_NE(data.JustFinishedLevel, nullptr);
}

TEST_F(SharedRecordsTest, PromoPackIsOfferedOncePerRunWhileTheShopHasIt) {
    const auto pack = SharedData::Get<PromoPackSharedData>();
    EXPECT_FALSE(pack->IsAvailable());
    // The shop is fetched through SharedData, not built here, because the pack must see the same
    // instance. The flag alone is not enough for an offer.
    SharedData::Get<Shop>()->IsPromoPackAvailable = true;
    EXPECT_FALSE(pack->IsAvailable()) << "offered, but the catalogue holds no promotion pack";
    auto promo = std::make_shared<ShopPromoPack>();
    promo->id = "pack_promo";
    // The second condition: the catalogue now holds a ShopPromoPack, and with the flag set above
    // the pack becomes available.
    SharedData::Get<Shop>()->SetCatalogue({promo});
    EXPECT_TRUE(pack->IsAvailable());
    pack->WasShown = true;
    EXPECT_FALSE(pack->IsAvailable());
    // Put back to false so that the next check depends on the purchase flag alone; either flag
    // withdraws the offer.
    pack->WasShown = false;
    pack->WasBoughtDuringThisSession = true;
    EXPECT_FALSE(pack->IsAvailable());
}

TEST_F(SharedRecordsTest, WorldMapHandOffsClear) {
    // All the values start away from zero and false, so a field that Clear missed would show.
    WorldCameraSharedData camera{{3.0f, 4.0f}, 2.0f, true};
    camera.Clear();
    EXPECT_EQ(camera.CameraPosition, (std::pair<float, float>{0.0f, 0.0f}));
    EXPECT_EQ(camera.CameraScale, 0.0f);
    EXPECT_FALSE(camera.RestoreValues);
    WorldPopupSharedData popups{true, true};
    popups.Reset();
    EXPECT_FALSE(popups.ShowMissionVictory);
    EXPECT_FALSE(popups.ShowMissionEnd);
}

// The answers are written out as text, so a key that no longer matches its field leaves that field
// unread and fails the check. Numbers within an answer differ, as in 20, 2 and 600, so swapped
// keys show too.
TEST(BackendRecordsTest, AnswersReadUnderTheBackendsKeys) {
    const auto settings = Engine::Json::Deserialize<GlobalSettings>(
        R"({"questions": {"restore_limit": 20, "restore_per_deltatime": 2, "deltatime": 600},
            "version": {"ios": "1.4.0", "android": "1.4.1"}})",
        false);
    ASSERT_TRUE(settings.Questions);
    EXPECT_EQ(settings.Questions->RestoreLimit, 20);
    EXPECT_EQ(settings.Questions->RestorePerDeltaTime, 2);
    EXPECT_EQ(settings.Questions->DeltaTime, 600);
    EXPECT_TRUE(settings.Questions->IsValid());
    EXPECT_EQ(settings.Version->Android, "1.4.1");
    // A missing questions block leaves Questions empty, not filled with zeros, so callers must
    // test it before reading. A null version is accepted without failing the parse.
    EXPECT_FALSE(Engine::Json::Deserialize<GlobalSettings>(R"({"version": null})", false).Questions);

    const auto sync = Engine::Json::Deserialize<SyncData>(
        R"({"bonuses": {"definitions": 1, "bombs": 2, "letters": 3, "questions": 4},
            "saves": [{"id": "level_1", "best_score": 10, "best_percent": 50, "best_vexo": true, "mission_step": 1}],
            "achievements": [{"id": "mots"}]})",
        false);
    ASSERT_TRUE(sync.bonuses);
    EXPECT_EQ(sync.bonuses->letters, 3);
    ASSERT_EQ(sync.saves.size(), 1u);
    EXPECT_TRUE(sync.saves[0].best_vexo);
    EXPECT_EQ(sync.saves[0].mission_step, 1);
    EXPECT_EQ(sync.achievements[0].id, "mots");
    // An answer with no bonuses and no saves counts as empty even though it carries first_sync;
    // the missing lists come out empty and do not fail the parse.
    const auto bare = Engine::Json::Deserialize<SyncData>(R"({"first_sync": false})", false);
    EXPECT_FALSE(bare.bonuses);
    EXPECT_TRUE(bare.saves.empty());
    EXPECT_TRUE(bare.IsEmpty());

    const auto promos = Engine::Json::Deserialize<PromosConfig>(
        R"({"packs": [{"original": "pack_s", "promo": "pack_s_promo"}], "is_promoted": true})", false);
    EXPECT_TRUE(promos.is_promoted);
    EXPECT_EQ(promos.packs[0].promo, "pack_s_promo");
    const auto offer = Engine::Json::Deserialize<Crosspromo>(
        R"({"is_active": true, "url": "https://example.org", "text": "Joue", "icon": "i.png", "image": "b.png"})",
        false);
    EXPECT_EQ(offer.url, "https://example.org");
    EXPECT_EQ(offer.image, "b.png");

    // Filled by position, so the order of the struct's fields decides which value lands under
    // which key.
    LogMessage message{"dev", "vx", "fb", "ap", "42", "0", "line"};
    const auto body = Engine::Json::Serialize(message, true);
    // The whole text is compared, so key order and the absence of spaces count too. log_id and
    // log_part leave as quoted text, not as numbers.
    EXPECT_EQ(
        body,
        R"({"device_id":"dev","vexo_id":"vx","fb_id":"fb","apple_id":"ap","log_id":"42","log_part":"0","log":"line"})");
}

}  // namespace
}  // namespace Vexo
