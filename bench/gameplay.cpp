// One frame of a level waiting for a quiz answer (countdown, bonus bar, key wait) and one
// letter choice of the bomb bonus.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/async/Scheduler.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "support/ScriptedPlayer.h"

namespace {

using namespace Vexo;

void PendingQuestionFrame(benchmark::State& state) {
    Testing::ScriptedPlayer player;
    player.StartLevel(10, {"CHAT"});
    const auto keyboardSpawn = SpawnViewAsync<IKeyboardView>();
    auto keyboard = keyboardSpawn.Result();
    auto bomb = std::make_shared<BonusExecutionData::Bomb>(nullptr, 23, 1);
    const auto scope = SharedData::Get<BonusExecutionData>()->Scope({bomb});
    const auto config = Services::GetService<IGameplayConfigProvider>()->GetAsync().Result();
    GameplayStateOperations operations;
    CancellationSource level;
    const auto question = operations.Question(config, keyboard, player.TopView(), false, "A", {},
                                              BonusType::Bomb, BonusType::None, level.Token());
    player.Frames(2);
    for (auto _ : state) {
        // The countdown is long enough never to end inside the measure.
        player.Time().Frame(1e-6);
    }
    if (question.IsCompleted()) state.SkipWithError("the question ended during the measure");
    level.Cancel();
    player.Frames(2);
}
BENCHMARK(PendingQuestionFrame);

void BombLetterChoice(benchmark::State& state) {
    Testing::ScriptedPlayer player;
    for (auto _ : state) {
        BonusExecutionData::Bomb bomb({}, 23, 1);
        bomb.WithProtectedLetter("E");
        benchmark::DoNotOptimize(bomb.ChooseLetters());
    }
}
BENCHMARK(BombLetterChoice);

}  // namespace
