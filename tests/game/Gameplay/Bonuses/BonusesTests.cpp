/*
 * Checks the bonus actions, the map that holds the ones in force, and the bar that turns a tap
 * into a spent bonus, a shop visit or a video reward. Scope() puts a set of actions in force,
 * HandleBonuses runs the one for the tapped kind, and WrapTaskAsync runs a task beside the bar and
 * starts it again after a tap. A ScriptedPlayer supplies the game state, the store, the ads and
 * the timed taps. SharedData and the random generator are shared state, so actions and seeds set
 * in a test act on the code under test without being passed to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "engine/random/Random.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/GameplayTimerContainer.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Bomb = BonusExecutionData::Bomb;
using Testing::PlayerAction;
using Testing::ScriptedPlayer;

// Gives the first count capital letters as strings of one character, so 20 gives A to T. The range
// holds up to 26; beyond that the characters are no longer letters.
std::vector<std::string> Alphabet(int count) {
    std::vector<std::string> letters;
    for (int i = 0; i < count; ++i) letters.emplace_back(1, static_cast<char>('A' + i));
    return letters;
}

TEST(BombTest, TheQuestionBombExplodesTwentyThreeOtherLettersOnceInASeededOrder) {
    ScriptedPlayer player;
    Bomb bomb({}, 23, 1);
    // Protecting E leaves 25 of the 26 letters to choose from, so the 23 asked for can be met in
    // full.
    bomb.WithProtectedLetter("E");
    const auto letters = bomb.ChooseLetters();
    EXPECT_EQ(letters.size(), 23u);
    EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()).size(), 23u);
    EXPECT_EQ(std::count(letters.begin(), letters.end(), "E"), 0);

    // Puts the shared generator at a known seed before the second choice. The comparison relies on
    // the first choice having begun from the same state, so a random draw added before it would
    // break the test.
    Engine::Random::Shared().Seed(1234);
    Bomb again({}, 23, 1);
    again.WithProtectedLetter("E");
    EXPECT_EQ(again.ChooseLetters(), letters) << "the same seed, the same letters";
}

TEST(BombTest, WithTwentyProtectedElevenAskedItTakesTheSixLeftAndIsUsedUp) {
    ScriptedPlayer player;
    std::vector<std::string> exploded;
    auto bomb = std::make_shared<Bomb>([&](const std::vector<std::string>& letters) { exploded = letters; },
                                       11, INT_MAX);
    // Protects A to T, which leaves 26 - 20 = 6 letters for a bomb that asks for 11. The bomb
    // takes what there is instead of failing.
    for (const auto& letter : Alphabet(20)) bomb->WithProtectedLetter(letter);
    const auto run = bomb->Run();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Sorted because the letters explode in a random order and the test is about which ones were
    // taken.
    std::vector<std::string> sorted = exploded;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"U", "V", "W", "X", "Y", "Z"}));
    // A run that could not find the full number jumps straight to INT_MAX uses instead of counting
    // one.
    EXPECT_EQ(bomb->TimesUsed, INT_MAX);
}

TEST(BombTest, AProtectedWordKeepsEachOfItsLettersOnceInOrder) {
    Bomb bomb;
    bomb.WithProtectedWord(u"ALLEE");
    // The repeated L and E are dropped, and the first appearance of a letter decides its place.
    EXPECT_EQ(bomb.ProtectedLetters(), (std::vector<std::string>{"A", "L", "E"}));
}

TEST(BonusExecutionDataTest, TwoActionsOfOneKindFailAndAnyHandleClearsTheMapInForce) {
    ScriptedPlayer player;
    BonusExecutionData data;
    // The map holds one action for a kind, so two Bombs in one call are refused rather than one
    // replacing the other.
    EXPECT_THROW(data.Scope({std::make_shared<Bomb>(), std::make_shared<Bomb>()}), std::invalid_argument);
    const auto older = data.Scope({std::make_shared<BonusExecutionData::Letter>()});
    // A second Scope() replaces the whole map and does not merge with it, so the Letter action of
    // the first one is gone.
    const auto newer = data.Scope({std::make_shared<Bomb>()});
    EXPECT_EQ(data.Get(BonusType::Letter), nullptr) << "the map in force is the last one";
    ASSERT_NE(data.Get<Bomb>(), nullptr);
    // A handle is not tied to the map it was made with: disposing the older one also removes the
    // newer Bomb. Code that holds several handles must therefore mind when it disposes them.
    older->Dispose();
    EXPECT_EQ(data.Get<Bomb>(), nullptr);
}

class GameplayBonusesTest : public ::testing::Test {
protected:
    // The tests below rely on a started level and on the stock it leaves, two letters and two
    // bombs, where they set no amount of their own.
    GameplayBonusesTest() { player.StartLevel(10, {"CHAT"}); }

    // Runs a tap of `kind` through the bar's handling.
    void Handle(BonusType kind, bool sendToShop, bool unlimited) {
        const auto handled = GameplayBonuses::HandleBonuses({kind, sendToShop, unlimited}, {});
        ASSERT_TRUE(player.Run(handled));
        ASSERT_TRUE(handled.IsCompletedSuccessfully());
    }

    ScriptedPlayer player;
};

TEST_F(GameplayBonusesTest, ATapRunsTheActionAndSpendsOneUnlessTheBonusIsFree) {
    struct Case {
        bool unlimited;
        int definitionsAfter;
    };
    // Both cases start with 2 definitions: a normal tap leaves 1, a free one leaves 2. The action
    // runs once in either case, so being free changes the charge alone.
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        player.State().Definitions = 2;
        int runs = 0;
        auto definition = std::make_shared<BonusExecutionData::Definition>([&] { ++runs; });
        const auto scope = SharedData::Get<BonusExecutionData>()->Scope({definition});
        Handle(BonusType::Definition, false, c.unlimited);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(definition->WasUsed);
        EXPECT_EQ(player.State().Definitions, c.definitionsAfter) << "unlimited=" << c.unlimited;
        scope->Dispose();
    }
    // No action for the tapped kind: nothing is spent.
    Handle(BonusType::Letter, false, false);
    EXPECT_EQ(player.State().Letters, 2);

    // An action that fails is not charged, but counts as used.
    auto failing =
        std::make_shared<BonusExecutionData::Definition>([] { throw std::runtime_error("no word"); });
    const auto scope = SharedData::Get<BonusExecutionData>()->Scope({failing});
    const auto handled = GameplayBonuses::HandleBonuses({BonusType::Definition, false, false}, {});
    ASSERT_TRUE(player.Run(handled));
    EXPECT_TRUE(handled.IsFaulted());
    EXPECT_TRUE(failing->WasUsed);
    // The stock was still 2 after the free case above, so 2 here means that the failed action took
    // nothing.
    EXPECT_EQ(player.State().Definitions, 2);
}

TEST_F(GameplayBonusesTest, AnEmptyStockOpensTheShopWithTheClockFrozenAndAlwaysUnfreezes) {
    // The store refuses the purchase: the purchase popup ends with Error.
    player.Store().purchases.Queue(false);
    // Button 1 of the purchase popup buys. In the later steps button 0 closes the popup and button
    // 2 plays the video.
    player.At(player.Now() + 0.5, PlayerAction::Button(1, "ShopPurchaseView"));
    // The second field sends the tap to the shop by itself: the stock still holds 2 bombs here,
    // and HandleBonuses follows the flag.
    const auto handled = GameplayBonuses::HandleBonuses({BonusType::Bomb, true, false}, {});
    // Plays a fixed number of frames instead of running to the end, because the handling now waits
    // on the error popup and its OK has not been scheduled yet.
    player.Frames(30);
    EXPECT_EQ(player.Store().purchased, (std::vector<std::string>{"bonus_bomb"})) << "the first bomb pack";
    const auto timers = SharedData::Get<GameplayTimerContainer>();
    EXPECT_TRUE(timers->freezeTimerState()) << "frozen while the error popup is up";
    EXPECT_EQ(player.Spawner().Live("ErrorsPopupView"), 1);
    ASSERT_EQ(player.errorTexts.size(), 1u);
    EXPECT_EQ(player.errorTexts[0], player.Localization().GetText("POPUP_ERROR_SHOP_UNREACHABLE"));
    player.At(player.Now(), PlayerAction::Ok("ErrorsPopupView"));
    ASSERT_TRUE(player.Run(handled));
    // The clock is released only when the handling is over, not when the purchase popup gives way
    // to the error.
    EXPECT_FALSE(timers->freezeTimerState());
    EXPECT_EQ(player.State().Bombs, 2) << "nothing spent";

    // A closed purchase popup changes nothing and unfreezes as well.
    player.At(player.Now() + 0.5, PlayerAction::Button(0, "ShopPurchaseView"));
    const auto closed = GameplayBonuses::HandleBonuses({BonusType::Bomb, true, false}, {});
    ASSERT_TRUE(player.Run(closed));
    EXPECT_FALSE(timers->freezeTimerState());
}

TEST_F(GameplayBonusesTest, AWatchedVideoGrantsTheScenarioQuantityAndNoScenarioGrantsNothing) {
    // The player watches the popup's video to its end.
    auto& ads = player.Ads();
    // Queues the outcome of the next video as watched to its end. It has to be there before the
    // popup's button asks for it.
    ads.videos.Queue(true);
    player.At(player.Now() + 0.5, PlayerAction::Button(2, "ShopPurchaseView"));
    Handle(BonusType::Bomb, true, false);
    EXPECT_EQ(player.State().Bombs, 2) << "no ad settings: nothing granted, no crash";

    auto scenario = std::make_shared<AdScenario>();
    scenario->scenario = "scenarioPopupBonusBomb";
    scenario->quantity = 3;
    // The reward is looked up in these shared settings, which were not filled for the first video.
    // With them the same taps grant 3, so the stock goes from 2 to 5.
    SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>(AdSettings{scenario});
    ads.videos.Queue(true);
    player.At(player.Now() + 0.5, PlayerAction::Button(2, "ShopPurchaseView"));
    Handle(BonusType::Bomb, true, false);
    EXPECT_EQ(player.State().Bombs, 5);
    EXPECT_EQ(ads.videoScenarios.back(), AdScenarioType::scenarioPopupBonusBomb) << "the bomb pack's video";
}

TEST_F(GameplayBonusesTest, TheWrapperRestartsItsTaskAfterATapAndStartsNothingWhenAbortedAtOnce) {
    int starts = 0;
    int bombs = 0;
    auto bomb = std::make_shared<Bomb>([&](const std::vector<std::string>&) { ++bombs; }, 11, INT_MAX);
    const auto scope = SharedData::Get<BonusExecutionData>()->Scope({bomb});
    const auto top = player.TopView();
    // Never completed, so the first task can't finish by itself and the wrapper gets its result
    // from the second start.
    TaskCompletionSource<int> first;
    std::function<Task<int>(CancellationToken)> getter = [&](CancellationToken) {
        ++starts;
        return starts == 1 ? first.Task() : Task<int>::FromResult(42);
    };
    std::function<GameplayBonuses::InputData()> bar = [&] {
        return GameplayBonuses::InputData{top, BonusType::Bomb, BonusType::None};
    };
    // Scheduled before the wrapper starts, so the tap arrives while the first task is still
    // pending. It sets off the bomb, and the getter is then called again and answers 42.
    player.At(0.5, PlayerAction::Bonus(BonusType::Bomb));
    const auto wrapped = GameplayBonuses::WrapTaskAsync<int>([] { return false; }, getter, bar, {});
    ASSERT_TRUE(player.Run(wrapped));
    EXPECT_EQ(wrapped.Result(), 42);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(bombs, 1);
    // One tap took one of the two bombs; the restart of the task is not charged.
    EXPECT_EQ(player.State().Bombs, 1);

    const int barsBefore = player.Count("TopView.OnBombAsync");
    const auto aborted = GameplayBonuses::WrapTaskAsync<int>([] { return true; }, getter, bar, {});
    ASSERT_TRUE(aborted.IsCompletedSuccessfully());
    // With the abort condition true from the start the result is a default int, 0. The getter is
    // not called and the bar is not shown, as the two unchanged counts confirm.
    EXPECT_EQ(aborted.Result(), 0);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(player.Count("TopView.OnBombAsync"), barsBefore);
}

TEST_F(GameplayBonusesTest, TheBarAnswersTheTappedKindWithTheShopAtAnEmptyStockUnlessFree) {
    using Output = GameplayBonuses::OutputData;
    struct Case {
        int stock;
        BonusType unlimited;
        bool sendToShop;
        bool isUnlimited;
    };
    // A stock of 2 needs no shop, and a stock of 0 sends the player there. In the third case the
    // stock is 0 as well, but the kind is free, and that wins over the shop.
    for (const Case c : {Case{2, BonusType::None, false, false}, Case{0, BonusType::None, true, false},
                         Case{0, BonusType::Letter, false, true}}) {
        player.State().Letters = c.stock;
        player.At(player.Now(), PlayerAction::Bonus(BonusType::Letter));
        const auto bar = GameplayBonuses::StartAsync(
            {player.TopView(), BonusType::Letter | BonusType::Bomb, c.unlimited}, {});
        ASSERT_TRUE(player.Run(bar));
        const Output result = bar.Result();
        EXPECT_EQ(result.bonusTriggered, BonusType::Letter);
        EXPECT_EQ(result.sendToShop, c.sendToShop) << "stock " << c.stock;
        EXPECT_EQ(result.isUnlimited, c.isUnlimited);
    }
    // Definition is missing from the offered kinds, so each of the three bars hides its button
    // once.
    EXPECT_EQ(player.Count("TopView.OnDefinitionAsync(2,False,False)"), 3) << "not offered: hidden";
}

TEST_F(GameplayBonusesTest, ABarStoppedByANewerOneGivesNone) {
    const auto older = GameplayBonuses::StartAsync({player.TopView(), BonusType::Bomb, BonusType::None}, {});
    player.Frames(1);
    // Starting a bar stops the one before it. The older one then completes with None, so its
    // caller sees an ordinary result and not a cancellation.
    const auto newer = GameplayBonuses::StartAsync({player.TopView(), BonusType::None, BonusType::None}, {});
    ASSERT_TRUE(player.Run(older, 1.0));
    EXPECT_EQ(older.Result().bonusTriggered, BonusType::None);
    EXPECT_FALSE(newer.IsCompleted()) << "a bar offering nothing waits until stopped";
    // The newer bar offers no kind, so no tap can end it; without this call the wait below would
    // run out.
    GameplayBonuses::Stop();
    ASSERT_TRUE(player.Run(newer, 1.0));
}

TEST_F(GameplayBonusesTest, ABarThatEndsAtOnceIsRetriedFrameByFrameNotInALoop) {
    // Stays pending for the whole test, so what ends a pass is the bar and not the task.
    TaskCompletionSource<int> step;
    int passes = 0;
    std::function<Task<int>(CancellationToken)> getter = [&](CancellationToken) {
        ++passes;
        return step.Task();
    };
    // The bar has no view to wait on, so every pass of it ends at once without a tap.
    std::function<GameplayBonuses::InputData()> noView = [] {
        return GameplayBonuses::InputData{{}, BonusType::Bomb, BonusType::None};
    };
    CancellationSource leave;
    const auto wrapped =
        GameplayBonuses::WrapTaskAsync<int>([] { return false; }, getter, noView, leave.Token());
    // If the wrapper tried again without waiting for a frame, this call would never return.
    EXPECT_EQ(passes, 1) << "the call returns at the first pass";
    player.Frames(3);
    // One pass from the call plus one for each of the three frames makes 4.
    EXPECT_EQ(passes, 4);
    leave.Cancel();
    // Cancelling the caller's token is what ends the retries here, since neither the task nor the
    // bar can give a result.
    ASSERT_TRUE(player.Run(wrapped, 1.0));
    EXPECT_TRUE(wrapped.IsCanceled());
}

}  // namespace
}  // namespace Vexo
