// The popups opened from the world map: opening the shop popup on its prewarmed view (the view
// comes up, every page is cleared, the entries are laid out for the runtime list, the first
// page starts to show and the first frame is drawn), a frame of the open shop, and filling and
// laying out the achievements list for a catalogue of 200 (drawn once).
// Goals: opening under 8 ms, the list under 4 ms. Run by hand: build/bench_overlay_popups
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Achievement.h"
#include "game/Models/AppConfig.h"
#include "game/UI/AchievementViews/AchievementsPopupView.h"
#include "game/UI/Controllers/ViewCache.h"
#include "game/UI/Views/ShopPopupView.h"
#include "support/PopupScreen.h"

using namespace Vexo;

namespace {

using Clock = std::chrono::steady_clock;

// The shop loaded and its popup prewarmed, as the world map keeps it; none when it failed.
ShopPopupView* PrewarmShop(Testing::SceneHarness& harness, ViewCache<ShopPopupView>& cache) {
    auto init = SharedData::Get<Shop>()->InitAsync();
    harness.Time().RunUntilDone(init, 100);
    auto prewarm = cache.Prewarm();
    harness.Time().RunUntilDone(prewarm, 60);
    return init.IsCompletedSuccessfully() ? cache.View().Get() : nullptr;
}

void BM_ShopPopupOpen(benchmark::State& state) {
    Testing::PopupScreen screen(1080, 1920);
    auto& harness = screen.harness;
    ViewCache<ShopPopupView> cache;
    auto* view = PrewarmShop(harness, cache);
    if (view == nullptr) {
        state.SkipWithError("the shop popup did not come up");
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        auto open = cache.ViewScope();
        view->Clear();
        view->SetLoading(true);
        view->SetLoading(false);
        CancellationSource pass;
        auto choice = view->OnItemSelectedAsync(pass.Token());
        auto page = view->SetPageAsync(1, false);
        harness.Frames(1);
        harness.Render();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Closed again, out of the timing: the next opening starts from a hidden view.
        pass.Cancel();
        harness.Advance(1.5);
        if (open.IsCompletedSuccessfully()) open.Result().Dispose();
        harness.Advance(1.0);
        benchmark::DoNotOptimize(choice.IsCompleted());
        benchmark::DoNotOptimize(page.IsCompleted());
    }
}
BENCHMARK(BM_ShopPopupOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame of the open shop, its bonuses page slid in: what the player watches while choosing.
void BM_ShopPopupShownFrame(benchmark::State& state) {
    Testing::PopupScreen screen(1080, 1920);
    auto& harness = screen.harness;
    ViewCache<ShopPopupView> cache;
    auto* view = PrewarmShop(harness, cache);
    if (view == nullptr) {
        state.SkipWithError("the shop popup did not come up");
        return;
    }
    auto open = cache.ViewScope();
    view->Clear();
    CancellationSource pass;
    auto choice = view->OnItemSelectedAsync(pass.Token());
    auto page = view->SetPageAsync(1, false);
    harness.Advance(1.5);
    for (auto _ : state) {
        harness.Frames(1);
        harness.Render();
    }
    pass.Cancel();
    harness.Frames(2);
    benchmark::DoNotOptimize(choice.IsCompleted());
    benchmark::DoNotOptimize(page.IsCompleted());
}
BENCHMARK(BM_ShopPopupShownFrame)->Unit(benchmark::kMillisecond);

void BM_AchievementsList200(benchmark::State& state) {
    Testing::PopupScreen screen(1080, 1920);
    auto& harness = screen.harness;
    for (int i = 0; i < 200; ++i) {
        auto achievement = std::make_shared<Achievement>();
        achievement->Id = "mot_" + std::to_string(i);
        achievement->Type = "mot";
        achievement->Quantity = i + 1;
        achievement->Title = "Exploit numéro " + std::to_string(i);
        achievement->Condition = "Trouve " + std::to_string(i + 1) + " mots.";
        screen.services.appConfig->Achievements.push_back(achievement);
    }
    ViewCache<AchievementsPopupView> cache;
    auto prewarm = cache.Prewarm();
    harness.Time().RunUntilDone(prewarm, 60);
    auto open = cache.ViewScope();
    harness.Time().RunUntilDone(open, 60);
    auto* view = cache.View().Get();
    if (view == nullptr) {
        state.SkipWithError("the achievements popup did not come up");
        return;
    }
    // The rows are made once, as the first opening makes them; each pass fills and lays out.
    auto first = view->UpdateData();
    harness.Time().RunUntilDone(first, 10);
    harness.Advance(1.0);
    for (auto _ : state) {
        auto fill = view->UpdateData();
        harness.Render();
        benchmark::DoNotOptimize(fill.IsCompleted());
    }
    state.counters["rows"] = static_cast<double>(view->Rows().size());
}
BENCHMARK(BM_AchievementsList200)->Unit(benchmark::kMillisecond);

}  // namespace
