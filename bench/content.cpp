/*
 * Times two loads, the level catalogue and a single word grid, each in two variants. CatalogueXml
 * generates the text for both catalogue benchmarks: one parses it in every pass, the other parses
 * it once, turns the result into JSON and times reading that. Grid9x8 likewise serves both grid
 * benchmarks, which differ in whether the Grid has been played before. Inputs are made before each
 * loop, so the timed passes start from ready text or a ready grid.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "game/AppConfig/AppConfigConfig.h"
#include "game/AppConfig/AppConfigXmlParser.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

// The authored catalogue format at full size: 50 worlds of 20 levels, each level with its grid
// link, each world with a few decorations.
std::string CatalogueXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<appConfig>\n<exploits>\n";
    for (int i = 0; i < 40; ++i) {
        xml += "<exploit id=\"mot_" + std::to_string(i) + "\" type=\"mot\" quantity=\"" +
               std::to_string(i * 5) + "\" title=\"Titre\" condition=\"Trouve des mots.\"/>\n";
    }
    xml += "</exploits>\n<worlds>\n";
    // Runs on across worlds and is never reset, so level ids stay unique: the first world holds 1
    // to 20, the second starts at 21, and the last ends at 1000.
    int level = 1;
    for (int w = 0; w < 50; ++w) {
        // The digit goes up once the alphabet is used, which keeps the 50 ids distinct: w = 25
        // gives Z1, w = 26 gives A2 and w = 49 gives X2.
        const std::string id = std::string(1, static_cast<char>('A' + w % 26)) + std::to_string(w / 26 + 1);
        xml += "<world id=\"" + id + "\">\n<!-- world " + id + " -->\n<decos>\n";
        for (int d = 0; d < 4; ++d) {
            xml += "<deco posX=\"" + std::to_string(d * 100) + "\" posY=\"" + std::to_string(d * 50) +
                   "\" link=\"deco_" + std::to_string(d) + "\"/>\n";
        }
        xml +=
            "</decos>\n<chest posX=\"880\" posY=\"70\"><questions value=\"10\"/><definition value=\"2\"/>"
            "<letter value=\"2\"/><bomb value=\"1\"/></chest>\n<levels>\n";
        for (int l = 0; l < 20; ++l, ++level) {
            const std::string n = std::to_string(level);
            xml += "<level id=\"level_" + n +
                   "\" reward=\"questions\" rewardQuantity=\"5\" type=\"Step1\" posX=\"" +
                   std::to_string(100 + l * 30) + "\" posY=\"" + std::to_string(700 - l * 30) +
                   "\">\n<grid id=\"" + id + "_" + n + "\" levelClassName=\"Step1\" link=\"" + id + "_" + n +
                   "\" difficulty=\"1\"/>\n</level>\n";
        }
        xml += "</levels>\n</world>\n";
    }
    return xml + "</worlds>\n</appConfig>\n";
}

// Drops log records for as long as it lives, then puts the earlier sink back. Declare it first in
// a benchmark, so that setup and the timed loop are both silent.
class QuietLog {
public:
    QuietLog() : previous_(Engine::Log::SetSink([](const Engine::LogRecord&) {})) {}
    ~QuietLog() { Engine::Log::SetSink(previous_); }

private:
    Engine::Log::Sink previous_;
};

// Reading the catalogue and building every universe of it, as the world map first does.
void BM_ReadAppConfigXml50x20(benchmark::State& state) {
    QuietLog quiet;
    const std::string xml = CatalogueXml();
    for (auto _ : state) {
        auto config = AppConfigXmlParser::Parse(xml);
        benchmark::DoNotOptimize(config->GetUniverses());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ReadAppConfigXml50x20)->Unit(benchmark::kMillisecond);

// The same catalogue carried by the AppConfigConfig asset (field-style JSON).
void BM_ReadAppConfigAsset50x20(benchmark::State& state) {
    QuietLog quiet;
    AppConfigConfig asset;
    asset.appConfig = AppConfigXmlParser::Parse(CatalogueXml());
    const std::string json = Engine::Json::Serialize(asset, true);
    for (auto _ : state) {
        auto config = Engine::Json::Deserialize<AppConfigConfig>(json, true);
        benchmark::DoNotOptimize(config.appConfig->GetUniverses());
    }
    // Counts JSON bytes, where the XML benchmark counts XML bytes, so compare the two by time per
    // pass and not by throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ReadAppConfigAsset50x20)->Unit(benchmark::kMillisecond);

// A 9x8 grid of twelve words, six across and six down.
std::shared_ptr<Grid> Grid9x8() {
    // Positions are column then row, counted from 1: "étoile" at 4, 8 covers columns 4 to 9 of the
    // bottom row, and "neige" at 9, 4 runs down to row 8.
    std::vector<std::shared_ptr<GridWord>> words = {
        std::make_shared<GridWord>("chevalet", 1, 1, "H", "d", ""),
        std::make_shared<GridWord>("maison", 2, 3, "H", "d", ""),
        std::make_shared<GridWord>("rivière", 1, 5, "H", "d", ""),
        std::make_shared<GridWord>("pomme", 3, 7, "H", "d", ""),
        std::make_shared<GridWord>("étoile", 4, 8, "H", "d", ""),
        std::make_shared<GridWord>("lune", 6, 2, "H", "d", ""),
        std::make_shared<GridWord>("camion", 1, 1, "V", "d", ""),
        std::make_shared<GridWord>("hibou", 2, 1, "V", "d", ""),
        std::make_shared<GridWord>("vache", 4, 1, "V", "d", ""),
        std::make_shared<GridWord>("lapin", 6, 3, "V", "d", ""),
        std::make_shared<GridWord>("tigre", 8, 1, "V", "d", ""),
        std::make_shared<GridWord>("neige", 9, 4, "V", "d", ""),
    };
    return std::make_shared<Grid>(std::move(words), "Nature",
                                  std::vector<std::string>{"e", "a", "i", "o", "n", "r"});
}

// One play's grid: the shared grid's word cells are cached after its first play.
void BM_RuntimeGrid9x8(benchmark::State& state) {
    const auto grid = Grid9x8();
    // Takes the first play's cost before the clock starts; without it the first pass would fill
    // the grid's cache inside the measure.
    RuntimeGrid warmUp(grid);
    for (auto _ : state) {
        RuntimeGrid runtime(grid);
        benchmark::DoNotOptimize(runtime.LockedWordsCount());
    }
}
BENCHMARK(BM_RuntimeGrid9x8)->Unit(benchmark::kMicrosecond);

// The first play of a grid just read: the word cells and upper-case letters are computed too.
void BM_RuntimeGrid9x8FirstPlay(benchmark::State& state) {
    const auto source = Grid9x8();
    const std::string json = Engine::Json::Serialize(*source, true);
    for (auto _ : state) {
        state.PauseTiming();
        // The cache belongs to the Grid, so each pass needs a new one, read while the clock is
        // stopped. Both locals leave scope with the clock running, so their release is counted.
        auto grid = std::make_shared<Grid>(Engine::Json::Deserialize<Grid>(json, true));
        state.ResumeTiming();
        RuntimeGrid runtime(grid);
        benchmark::DoNotOptimize(runtime.LockedWordsCount());
    }
}
BENCHMARK(BM_RuntimeGrid9x8FirstPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vexo

BENCHMARK_MAIN();
