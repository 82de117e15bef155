/*
 * Tests the ScriptedPlayer double itself: queued actions carry a time and a kind, and answer the
 * view wait of that kind once they are due and first in the script. Spawned views record their
 * calls in one shared list, while animations and cancelled waits settle as the test advances time
 * or frames.
 */
#include <gtest/gtest.h>

#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IGridView.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::ScriptedPlayer;

TEST(ScriptedPlayerTest, ActionsComeInScriptOrderAtTheirTimeToTheWaitOfTheirKind) {
    ScriptedPlayer player;
    const auto spawn = SpawnViewAsync<IKeyboardView>();
    auto keyboard = spawn.Result();
    ASSERT_TRUE(keyboard);
    player.At(1.0, PlayerAction::Key("A"));
    player.At(1.0, PlayerAction::Button(1, "KeyboardView"));

    const auto submit = keyboard->OnSubmit({});
    // Both actions are overdue by now, but the button sits behind the key in the script, so its
    // wait stays open until the key is taken.
    player.Advance(2.0);
    EXPECT_FALSE(submit.IsCompleted()) << "the key before it waits for the keyboard";

    const auto key = keyboard->OnKeyDownAsync({});
    ASSERT_TRUE(key.IsCompleted()) << "a due action answers a new wait at once";
    EXPECT_EQ(key.Result(), "A");
    ASSERT_TRUE(submit.IsCompleted());
    EXPECT_EQ(submit.Result(), 1);
    EXPECT_TRUE(player.ScriptDone());

    player.At(3.0, PlayerAction::Key("B"));
    const auto early = keyboard->OnKeyDownAsync({});
    // Script times are absolute: the clock goes from 2.0 to 2.5 here and passes 3.0 with the next
    // advance.
    player.Advance(0.5);
    EXPECT_FALSE(early.IsCompleted()) << "not before its time";
    player.Advance(1.0);
    EXPECT_EQ(early.Result(), "B");
}

TEST(ScriptedPlayerTest, AnimationsLastTheirDelayAndEveryCallIsRecorded) {
    ScriptedPlayer::Options options;
    options.animationSeconds = 0.5;
    ScriptedPlayer player(options);
    const auto spawn = SpawnViewAsync<IKeyboardView>();
    auto keyboard = spawn.Result();
    const auto shown = keyboard->ShowAnswer("B", "A", {});
    // 0.4 falls short of the 0.5 delay; the next 0.2 brings the total to 0.6.
    player.Advance(0.4);
    EXPECT_FALSE(shown.IsCompleted());
    player.Advance(0.2);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());

    CancellationSource cancel;
    const auto waiting = keyboard->OnKeyDownAsync(cancel.Token());
    cancel.Cancel();
    player.Frames(1);
    EXPECT_TRUE(waiting.IsCanceled());
    keyboard.Dispose();
    player.Frames(1);
    // A cancelled wait stays in the record, and cancelling adds no entry of its own.
    EXPECT_EQ(player.calls,
              (std::vector<std::string>{"spawn KeyboardView", "KeyboardView.ShowAnswer(B,A)",
                                        "KeyboardView.OnKeyDownAsync()", "return KeyboardView"}));
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

// A swipe picks the first copy of the swiped word that the wait accepts; one it does not accept
// is ignored and the wait goes on.
TEST(ScriptedPlayerTest, ASwipePicksAnAcceptedGridWord) {
    Testing::ScriptedPlayer player;
    player.StartLevel(10, {"CHAT", "LOUP", "CHAT"});
    const auto& words = player.Level().CurrentGrid->Words();
    player.At(player.Now() + 1.0, Testing::PlayerAction::Swipe("LOUP"));
    player.At(player.Now() + 2.0, Testing::PlayerAction::Swipe("CHAT"));
    const auto spawn = SpawnViewAsync<IGridView>();
    auto grid = spawn.Result();
    ASSERT_TRUE(grid);
    // The wait accepts only the last CHAT: LOUP is turned down at one second, and the CHAT swipe
    // passes over the first copy to words[2].
    const auto swipe =
        grid->OnSwipeAsync([&](const auto& word) { return word != words[1] && word != words[0]; }, {});
    ASSERT_TRUE(player.Run(swipe, 5.0));
    EXPECT_EQ(swipe.Result(), words[2]);
    EXPECT_EQ(player.Count("GridView.OnSwipeAsync((locked cell))"), 1);
}

}  // namespace
}  // namespace Vexo
