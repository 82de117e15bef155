// The shop's hot paths. GetAll after a forced refresh: a catalogue of 200 items with 20
// promotions, where the first lookup after the refresh builds the runtime list and swaps the
// promotions in (First) and every later one hands out the swapped list (Steady); goal under
// 50 µs. A frame of the open not-enough-questions popup on the game's own templates, art and
// texts at 540 x 960, with its live count: update and layout alone (Update), and
// with the drawing into the off-screen surface (Drawn); goal under 0.2 ms. Run by hand:
// build/bench_shop
#include "game/Framework/Shop/Shop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameBench.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/PromosSharedData.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "game/UI/Controllers/NotEnoughQuestionsPopupController.h"
#include "support/AdScenarios.h"
#include "support/ShopScreen.h"

using namespace Vexo;

namespace {

constexpr int Items = 200;
constexpr int Swaps = 20;

// 200 regular items, half questions and half bomb packs, and 20 promotions that replace every
// tenth one, the last of the list included.
struct Catalogue {
    Catalogue() {
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        auto config = std::make_shared<PromosConfig>();
        for (int i = 0; i < Items; ++i) {
            std::shared_ptr<ShopItem> item;
            if (i % 2 == 0) {
                item = std::make_shared<ShopQuestionsPack>();
            } else {
                auto bombs = std::make_shared<ShopBonusPack>();
                bombs->bonusType = BonusType::Bomb;
                item = bombs;
            }
            item->id = "item_" + std::to_string(i);
            regular.push_back(item);
        }
        for (int i = 0; i < Swaps; ++i) {
            auto promo = std::make_shared<ShopQuestionsPack>();
            promo->id = "promo_" + std::to_string(i);
            promos.push_back(promo);
            config->packs.push_back({"item_" + std::to_string(i * 10 + 9), promo->id});
        }
        config->is_promoted = true;
        SharedData::Get<PromosSharedData>()->Config = config;
    }
    ~Catalogue() { Services::Clear(); }

    std::vector<std::shared_ptr<ShopItem>> regular;
    std::vector<std::shared_ptr<ShopItem>> promos;
};

void BM_ShopGetAllFirst(benchmark::State& state) {
    Catalogue catalogue;
    Shop shop;
    for (auto _ : state) {
        // What a forced refresh leaves: the catalogue loaded again, no runtime list, no swap.
        state.PauseTiming();
        shop.SetCatalogue(catalogue.regular, catalogue.promos);
        state.ResumeTiming();
        benchmark::DoNotOptimize(shop.GetAll());
    }
    if (!shop.IsPromoApplied) state.SkipWithError("the promotions were not swapped in");
}

void BM_ShopGetAllSteady(benchmark::State& state) {
    Catalogue catalogue;
    Shop shop;
    shop.SetCatalogue(catalogue.regular, catalogue.promos);
    benchmark::DoNotOptimize(shop.GetAll());
    for (auto _ : state) benchmark::DoNotOptimize(shop.GetAll());
}

BENCHMARK(BM_ShopGetAllFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopGetAllSteady)->Unit(benchmark::kMicrosecond);

// The not-enough popup open over a seeded state: 10 questions needed, 7 in stock and a video
// offered. The refill clock runs: the countdown's text changes every thirtieth frame.
class OpenPopup {
public:
    OpenPopup() {
        Testing::AddAdScenario(AdScenarioType::scenarioNomoreQuestionInMap, 5);
        popup_ = NotEnoughQuestionsPopupController::StartAsync(10, {});
        // Slid in, every text drawn once.
        screen_.harness.Advance(1.0);
        screen_.harness.Render();
    }
    ~OpenPopup() { NotEnoughQuestionsPopupController::Stop(); }

    bool IsOpen() const {
        return screen_.harness.Find("NotEnoughQuestionsPopupView/Bubble/Missing") != nullptr;
    }
    Testing::SceneHarness& Harness() { return screen_.harness; }

private:
    Testing::ShopScreen screen_;
    Task<bool> popup_;
};

void BM_NotEnoughPopupUpdate(benchmark::State& state) {
    OpenPopup open;
    if (!open.IsOpen()) {
        state.SkipWithError("the popup did not open");
        return;
    }
    for (auto _ : state) open.Harness().Frames(1);
}

void BM_NotEnoughPopupDrawn(benchmark::State& state) {
    OpenPopup open;
    if (!open.IsOpen()) {
        state.SkipWithError("the popup did not open");
        return;
    }
    Bench::TimeSteps(state, open.Harness().Renderer(), [&] {
        open.Harness().Frames(1);
        open.Harness().Render();
    });
}

BENCHMARK(BM_NotEnoughPopupUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NotEnoughPopupDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
