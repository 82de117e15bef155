#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "UpdateLevels.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "game/Backend/Endpoints/Content/UpdateConfig.h"
#include "game/Models/UpdateConfigState.h"

namespace Vexo {
namespace {

// A content update of `worlds` worlds, each with two levels of one small grid and its art,
// and one listed question per world.
UpdateConfig Update(int worlds) {
    UpdateConfig config;
    auto& data = config.updateData;
    data.universes.emplace();
    data.questions.emplace();
    data.questions_ids.emplace();
    for (int w = 0; w < worlds; ++w) {
        WorldData world;
        world.identifier = "W" + std::to_string(w);
        world.chest = ChestData{5, 1, 1, 1};
        world.ui = UiData{};
        world.ui->background = "bg_" + *world.identifier;
        world.levels.emplace();
        for (int l = 0; l < 2; ++l) {
            world.levels->push_back(Bench::SmallLevel(1000 + w * 2 + l));
        }
        data.universes->push_back(std::move(world));
        QuestionData question;
        question.id = w;
        question.letter = "M";
        question.question = "Question " + std::to_string(w);
        question.response = "Mer";
        data.questions->push_back(std::move(question));
        data.questions_ids->push_back(w);
    }
    return config;
}

// The merge of one update into the stored state, as the content update runs it on its worker:
// half the worlds replace stored ones, the other half are new. The second argument says what
// the heap looks like when the merge starts:
// 0: handed back to the system after each round, as for the one merge a real update makes;
//    the merge pays for fresh pages, but not for tidying an earlier round's memory.
// 1: full of the chunks the previous round freed; the small cases then run on memory still in
//    the cache, and the allocator's tidying of those chunks lands in the merge.
void BM_MergeUpdate(benchmark::State& state) {
    // Nothing reaches the console; the merge of such an update logs nothing anyway.
    Engine::LogCapture quiet;
    const int worlds = static_cast<int>(state.range(0));
    const bool reusedHeap = state.range(1) != 0;
    const UpdateConfig update = Update(worlds);
    UpdateConfigState stored;
    const UpdateCaps unbounded{1000000, 1000000, 1000000};
    stored.AppendUpdateConfig(Update(worlds / 2), Engine::DateTime::FromParts(2026, 1, 1, 0, 0, 0),
                              unbounded);
    for (auto _ : state) {
        state.PauseTiming();
        auto merged = std::make_unique<UpdateConfigState>(stored);
        state.ResumeTiming();
        merged->AppendUpdateConfig(update, Engine::DateTime::FromParts(2026, 1, 2, 0, 0, 0), unbounded);
        benchmark::DoNotOptimize(merged->wordDatas.data());
        // Freeing this round's records is not part of the merge.
        state.PauseTiming();
        merged.reset();
        if (!reusedHeap) malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * worlds);
}
BENCHMARK(BM_MergeUpdate)
    ->ArgNames({"worlds", "reusedHeap"})
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vexo
