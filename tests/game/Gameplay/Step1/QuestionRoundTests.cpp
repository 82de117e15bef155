/*
 * Runs single question rounds through QuestionController::StartAsync, and the empty-stock popup
 * through NoMoreQuestionsPopupController::CheckShowAsync, without the level around them. A round's
 * result holds whether the answer was right, the letter answered, and whether the player chose the
 * finishing move. Input is queued with the time at which it is due, and the scripted clock then
 * runs until the task completes. The stock, the level data and the runtime grid outlive a round,
 * so tests with several rounds reset what matters to the next one. In the popup, button 0 buys,
 * button 1 takes the finishing move and button 2 plays a video.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Step1/NoMoreQuestionsPopupController.h"
#include "game/Gameplay/Step1/QuestionController.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level3State.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Result = std::tuple<bool, std::string, bool>;
using Testing::PlayerAction;
using Testing::ScriptedPlayer;

class QuestionRoundTest : public ::testing::Test {
protected:
    QuestionRoundTest() {
        // One word of one letter: every question asks for "A".
        player.StartLevel(10, {"AAAA"});
        guessed = std::make_shared<std::vector<std::string>>();
    }

    Task<Result> Round(int roundIndex, CancellationToken token = {}) {
        // Each round of a test gets the same guessed list, so right letters add up in it across
        // rounds. Index 0 is the level's first try; index 1 stands for a later one, which pays
        // from the stock.
        return QuestionController::StartAsync({roundIndex, player.TopView(), guessed}, std::move(token));
    }
    // Answers every host line at once.
    void OkEveryLine(int lines) {
        for (int i = 0; i < lines; ++i) player.At(0.0, PlayerAction::Ok("HostSpeechPopupView"));
    }

    ScriptedPlayer player;
    std::shared_ptr<std::vector<std::string>> guessed;
};

TEST_F(QuestionRoundTest, TheFirstTryOfALevelIsFreeUnlessPromisedAndAnEmptyStockStaysEmpty) {
    struct Case {
        int round;
        bool promised;
        int stock;
        int after;
    };
    // The last case calls a round with nothing in stock: the question is still asked and the stock
    // stays at 0 instead of dropping to -1. In a whole level the popup comes before such a round.
    for (const Case c :
         {Case{0, false, 10, 10}, Case{0, true, 10, 9}, Case{1, false, 10, 9}, Case{1, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "round " << c.round << " promised " << c.promised << " stock " << c.stock);
        player.State().SetQuestions(c.stock);
        player.Level().PromisedToPayOneQuestion = c.promised;
        // The previous case's right answer opened the grid's only letter. Without a fresh runtime
        // grid the next round would have nothing to ask and would end without an answer.
        player.Level().CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(player.Level().CurrentGrid);
        player.At(player.Now(), PlayerAction::Key("A"));
        OkEveryLine(1);
        const auto round = Round(c.round);
        ASSERT_TRUE(player.Run(round));
        EXPECT_EQ(round.Result(), Result(true, "A", false));
        EXPECT_EQ(player.State().Questions(), c.after);
        EXPECT_FALSE(player.Level().PromisedToPayOneQuestion);
    }
}

TEST_F(QuestionRoundTest, ARightAnswerScoresTheSecondsLeftPlusTheBaseRoundedHalfToEven) {
    struct Case {
        double keyAfter;  // seconds after the countdown started
        int points;
    };
    // Reports come every half second; a key counts the report of the frame before it.
    for (const Case c : {Case{18.5, 18} /* 7.5 + 10 */, Case{17.5, 18} /* 8.5 + 10 */}) {
        player.Level().Score = 0;
        player.Level().CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(player.Level().CurrentGrid);
        // Both cases start from the same whole second; with the 0.5 s steps below, the countdown
        // reports fall at the same times after the start, and a key at 18.5 counts the report made
        // at 18.0.
        player.Time().Clock().SetUtcNow(Engine::DateTime::FromParts(2026, 1, 1, 13, 0, 0));
        const double start = player.Now();
        player.At(start + c.keyAfter, PlayerAction::Key("A"));
        OkEveryLine(1);
        const auto round = Round(1);
        player.Time().RunUntil([&] { return round.IsCompleted(); }, 400, 0.5);
        ASSERT_TRUE(round.IsCompletedSuccessfully());
        // 17.5 rounds up to 18 and 18.5 rounds down to 18. Rounding halves up would give 18 and
        // 19, so the pair is needed to tell the two rules apart.
        EXPECT_EQ(player.Level().Score, c.points) << "key after " << c.keyAfter;
    }
    EXPECT_EQ(*guessed, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(player.Sound().Count("play good"), 2);
}

TEST_F(QuestionRoundTest, WithoutACountdownARightAnswerScoresTheBase) {
    player.Level().Step1State = std::make_shared<Step1Level1State>();
    // The key comes 3 s in, yet the score is the bare base of 10: with no countdown there are no
    // seconds to add.
    player.At(3.0, PlayerAction::Key("A"));
    OkEveryLine(2);
    const auto round = Round(1);
    ASSERT_TRUE(player.Run(round));
    EXPECT_EQ(round.Result(), Result(true, "A", false));
    EXPECT_EQ(player.Level().Score, 10);
    EXPECT_EQ(player.Count("KeyboardView.SetDisabledAllExcept(A)"), 1) << "only the answer can be pressed";
    EXPECT_EQ(player.Spawner().Live("KeyboardView"), 0) << "the keyboard goes with the question";
    EXPECT_EQ(player.Spawner().Live("QuestionView"), 0);
}

TEST_F(QuestionRoundTest, AWrongAnswerAtAnEmptyStockShowsThePopupWhoseChoicesEndTheRound) {
    struct Case {
        int button;
        bool videoEarned;
        Result result;
    };
    for (const Case& c : {Case{1, false, {false, "", true}}, Case{2, false, {false, "", false}}}) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        player.State().SetQuestions(0);
        player.Ads().videos.Queue(c.videoEarned);
        // A wrong key is needed to reach the popup, since the round asks its question even at
        // stock 0.
        player.At(player.Now(), PlayerAction::Key("Z"));
        OkEveryLine(1);
        player.At(player.Now(), PlayerAction::Button(c.button, "NoMoreQuestionsPopupView"));
        const auto round = Round(1);
        ASSERT_TRUE(player.Run(round));
        // Button 1 sets the third field, which stands for the finishing move; button 2 with an
        // unearned video leaves it false, so the round ends with nothing.
        EXPECT_EQ(round.Result(), c.result);
        EXPECT_EQ(player.Spawner().Live("NoMoreQuestionsPopupView"), 0);
        EXPECT_TRUE(SharedData::Get<PromoPackSharedData>()->WasShown);
    }
}

TEST_F(QuestionRoundTest, AVideoGrantsTheQuestionsOfTheScenarioLookedUpWhenGranting) {
    player.State().SetQuestions(0);
    auto& ads = player.Ads();
    // No scenario yet: the video grants nothing and the popup shows again.
    ads.videos.Queue(true);
    const auto first = NoMoreQuestionsPopupController::CheckShowAsync(player.TopView(), {});
    player.At(player.Now(), PlayerAction::Button(2, "NoMoreQuestionsPopupView"));
    // Frames to play the video and bring the popup back; the check must still be pending after
    // them, because an earned video that grants nothing does not end it.
    player.Frames(5);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(player.State().Questions(), 0);
    EXPECT_EQ(player.Spawner().Live("NoMoreQuestionsPopupView"), 1) << "shown again";

    auto scenario = std::make_shared<AdScenario>();
    scenario->scenario = "scenarioNomoreQuestionIngame";
    scenario->quantity = 3;
    // Set while the first check is still running. That the same check then grants 0 + 3 = 3
    // questions shows the scenario is read at the grant and not when the popup opened.
    SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>(AdSettings{scenario});
    ads.videos.Queue(true);
    player.At(player.Now(), PlayerAction::Button(2, "NoMoreQuestionsPopupView"));
    ASSERT_TRUE(player.Run(first));
    EXPECT_EQ(first.Result(), NoMoreQuestionsPopupController::ResultData::WatchAds);
    EXPECT_EQ(player.State().Questions(), 3);
}

TEST_F(QuestionRoundTest, ARoundEndingWithoutAnAnswerNeverHandsOnThePreviousOne) {
    player.At(0.0, PlayerAction::Key("A"));
    OkEveryLine(1);
    const auto right = Round(0);
    ASSERT_TRUE(player.Run(right));
    ASSERT_EQ(right.Result(), Result(true, "A", false));

    // The grid has no letter left to ask.
    const auto empty = Round(1);
    ASSERT_TRUE(player.Run(empty));
    EXPECT_EQ(empty.Result(), Result(false, "", false));
}

TEST_F(QuestionRoundTest, ACancelledEmptyStockPopupIsTakenDownAndShowsAgainLater) {
    player.State().SetQuestions(0);
    CancellationSource leave;
    const auto check = NoMoreQuestionsPopupController::CheckShowAsync(player.TopView(), leave.Token());
    player.Frames(2);
    ASSERT_EQ(player.Spawner().Live("NoMoreQuestionsPopupView"), 1);
    leave.Cancel();
    ASSERT_TRUE(player.Run(check));
    EXPECT_EQ(check.Result(), NoMoreQuestionsPopupController::ResultData::None);
    EXPECT_EQ(player.Spawner().Live("NoMoreQuestionsPopupView"), 0);

    // A second check after the cancelled one must spawn a new view; a mark left behind by the
    // first would keep it from showing.
    player.At(player.Now(), PlayerAction::Button(1, "NoMoreQuestionsPopupView"));
    const auto again = NoMoreQuestionsPopupController::CheckShowAsync(player.TopView(), {});
    ASSERT_TRUE(player.Run(again));
    EXPECT_EQ(again.Result(), NoMoreQuestionsPopupController::ResultData::Vexo);
    EXPECT_EQ(player.Count("spawn NoMoreQuestionsPopupView"), 2);
}

TEST_F(QuestionRoundTest, ABombDuringTheCountdownBlowsUpKeysOnceAndTheCountdownResumesWithTheMargin) {
    player.Time().Clock().SetUtcNow(Engine::DateTime::FromParts(2026, 1, 1, 13, 0, 0));
    const double start = player.Now();
    // The tap counts the report at 4.5 s, and the countdown starts at 25.5 s, as in the scoring
    // test (18 + 7.5), which leaves 21. The restart at 22.5 loses 4.5 s by the key at 10.0, so 18
    // + 10 = 28 points.
    player.At(start + 5.0, PlayerAction::Bonus(BonusType::Bomb));
    player.At(start + 10.0, PlayerAction::Key("A"));
    OkEveryLine(1);
    const auto round = Round(1);
    player.Time().RunUntil([&] { return round.IsCompleted(); }, 400, 0.5);
    ASSERT_TRUE(round.IsCompletedSuccessfully());
    // 21 s were left at the tap; the restart adds 1.5 s and the key comes 4.5 s later.
    EXPECT_EQ(player.Level().Score, 28);
    EXPECT_EQ(player.State().Bombs, 1);
    EXPECT_EQ(player.Count("KeyboardView.SetBlownUp("), 1);
    // The arguments are the bombs in stock, whether the bomb is offered and whether it is free.
    EXPECT_EQ(player.Count("TopView.OnBombAsync(2,True,False)"), 1);
    EXPECT_EQ(player.Count("TopView.OnBombAsync(1,False,False)"), 1) << "one bomb per question";
    EXPECT_EQ(player.Count("TopView.OnDefinitionAsync(2,True"), 0) << "only the bomb is offered";
}

TEST_F(QuestionRoundTest, TheCountdownRunningOutIsAWrongAnswerAndTheRoundAsksAgain) {
    player.At(0.0, PlayerAction::Ok("HostSpeechPopupView"));
    // The second try is answered.
    player.At(30.0, PlayerAction::Key("A"));
    // The OK queued first answers the host's line about the wrong answer, this one the line after
    // the right answer. The key at 30 s falls after the first countdown of 25.5 s and within the
    // second.
    OkEveryLine(1);
    const auto round = Round(1);
    ASSERT_TRUE(player.Run(round));
    EXPECT_EQ(round.Result(), Result(true, "A", false));
    EXPECT_EQ(player.Count("KeyboardView.ShowAnswer(,A)"), 1);
    EXPECT_EQ(player.Sound().Count("play bad"), 1);
    EXPECT_EQ(player.hostLines.front(),
              HostSpeechPopUpController::TextOf(player.Localization().GetText("STEP1_BAD_ANSWER")));
    EXPECT_EQ(player.State().Questions(), 8) << "each try costs one";
}

TEST_F(QuestionRoundTest, TheBombTutorialOffersTheFreeBombBeforeAnyKeyAndWithoutACountdown) {
    player.Level().Step1State = std::make_shared<Step1Level3State>();
    player.At(0.0, PlayerAction::Ok("HostSpeechPopupView"));  // the first question's line
    player.At(3.0, PlayerAction::Bonus(BonusType::Bomb));
    player.At(3.0, PlayerAction::Ok("HostSpeechPopupView"));  // the line after the bomb
    // Queued after the bomb although due at the same second: the free bomb has to be used before a
    // key can be pressed.
    player.At(3.0, PlayerAction::Key("A"));
    OkEveryLine(1);
    const auto round = Round(0);
    ASSERT_TRUE(player.Run(round));
    EXPECT_EQ(round.Result(), Result(true, "A", false));
    EXPECT_EQ(player.Count("spawn TutorialBonusBombView"), 1);
    EXPECT_EQ(player.Spawner().Live("TutorialBonusBombView"), 0) << "the bomb took the overlay down";
    EXPECT_EQ(player.Count("TopView.OnBombAsync(2,True,True)"), 1) << "free";
    EXPECT_EQ(player.State().Bombs, 2) << "nothing spent";
    EXPECT_EQ(player.Sound().Count("play chronoQuestion"), 0);
    ASSERT_GE(player.hostLines.size(), 2u);
    EXPECT_EQ(player.hostLines[0],
              HostSpeechPopUpController::TextOf(player.Localization().GetText("LEVEL_3_FTU_1")));
    EXPECT_EQ(player.hostLines[1],
              HostSpeechPopUpController::TextOf(player.Localization().GetText("LEVEL_3_FTU_2")));
    EXPECT_EQ(player.Level().Score, 10) << "no countdown: the base";
}

TEST_F(QuestionRoundTest, BuyingQuestionsGoesThroughThePromoPackOnceThenTheShopWhoseErrorShowsThePopupAgain) {
    player.State().SetQuestions(0);
    auto promoPack = std::make_shared<ShopPromoPack>();
    promoPack->id = "pack_promo";
    SharedData::Get<Shop>()->SetCatalogue({promoPack});
    // With the pack available, button 0 leads to the promotion first; once it has been shown, the
    // same button opens the shop.
    SharedData::Get<Shop>()->IsPromoPackAvailable = true;
    player.At(player.Now(), PlayerAction::Button(0, "NoMoreQuestionsPopupView"));
    player.At(player.Now(), PlayerAction::Button(0, "PromoPackView"));
    const auto promo = NoMoreQuestionsPopupController::CheckShowAsync(player.TopView(), {});
    ASSERT_TRUE(player.Run(promo));
    EXPECT_EQ(promo.Result(), NoMoreQuestionsPopupController::ResultData::BoughtQuestions);
    EXPECT_EQ(player.Count("spawn PromoPackView"), 1);
    EXPECT_EQ(player.Store().purchased, (std::vector<std::string>{"pack_promo"}));
    EXPECT_EQ(player.State().Questions(), 15) << "the pack's grant";
    // The stock goes back to 0 from the pack's 15, the condition the second check is about.
    player.State().SetQuestions(0);

    // The promotion pack was shown: the shop sells its first questions pack now. The store
    // refuses once (the error popup, then the popup again), then sells.
    auto pack = std::make_shared<ShopQuestionsPack>();
    pack->id = "questions_10";
    pack->amount = 10;
    SharedData::Get<Shop>()->SetCatalogue({pack});
    // Refuses the first purchase and leaves the second to the store's default, a sale. The store
    // lists both attempts, which is why questions_30 stands twice below.
    player.Store().purchases.Queue(false);
    player.At(player.Now(), PlayerAction::Button(0, "NoMoreQuestionsPopupView"));
    player.At(player.Now() + 0.5, PlayerAction::Button(1, "ShopPurchaseView"));
    player.At(player.Now() + 0.5, PlayerAction::Ok("ErrorsPopupView"));
    player.At(player.Now() + 1.0, PlayerAction::Button(0, "NoMoreQuestionsPopupView"));
    player.At(player.Now() + 1.5, PlayerAction::Button(1, "ShopPurchaseView"));
    const auto shop = NoMoreQuestionsPopupController::CheckShowAsync(player.TopView(), {});
    ASSERT_TRUE(player.Run(shop));
    EXPECT_EQ(shop.Result(), NoMoreQuestionsPopupController::ResultData::BoughtQuestions);
    // The purchase popup refreshes the shop: the shipped catalogue's first questions pack sells.
    EXPECT_EQ(player.Store().purchased,
              (std::vector<std::string>{"pack_promo", "questions_30", "questions_30"}));
    EXPECT_EQ(player.errorTexts.size(), 1u);
    // One popup for the promotion check and two for the shop check, whose refused purchase brings
    // it back.
    EXPECT_EQ(player.Count("spawn NoMoreQuestionsPopupView"), 3);
    EXPECT_EQ(player.Count("spawn PromoPackView"), 1);
}

}  // namespace
}  // namespace Vexo
