#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "UpdateLevels.h"
#include "engine/data/Json.h"
#include "engine/data/ZipExtractor.h"
#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/time/DateTime.h"
#include "game/Backend/DownloadedArchive.h"
#include "game/Backend/Endpoints/Content/UpdateConfig.h"
#include "game/Models/UpdateConfigState.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

constexpr int Worlds = 20;
constexpr int Questions = 2000;
// Four images a world, of bytes that do not compress: about 5 MB of archive in all.
constexpr std::size_t ImageBytes = 64 * 1024;

// An update config of 20 worlds, each with ten levels of one small grid and its art, and
// 2,000 listed questions.
std::string UpdateConfigJson() {
    UpdateConfig config;
    auto& data = config.updateData;
    data.universes.emplace();
    data.questions.emplace();
    data.questions_ids.emplace();
    for (int w = 0; w < Worlds; ++w) {
        WorldData world;
        world.identifier = std::string(1, static_cast<char>('C' + w % 20)) + std::to_string(1 + w / 20);
        world.chest = ChestData{5, 1, 1, 1};
        world.ui = UiData{};
        world.ui->background = world.identifier.value() + "_bg.png";
        world.ui->main_deco = world.identifier.value() + "_main.png";
        world.ui->minor_deco = world.identifier.value() + "_minor.png";
        world.ui->filler_deco = world.identifier.value() + "_filler.png";
        world.levels.emplace();
        for (int l = 0; l < 10; ++l) {
            world.levels->push_back(Bench::SmallLevel(5000 + w * 10 + l));
        }
        data.universes->push_back(std::move(world));
    }
    for (int q = 0; q < Questions; ++q) {
        QuestionData question;
        question.id = q;
        question.letter = "M";
        question.question = "Question numéro " + std::to_string(q) + " : quelle étendue d'eau salée ?";
        question.response = "Mer";
        data.questions->push_back(std::move(question));
        data.questions_ids->push_back(q);
    }
    return Engine::Json::Serialize(config, false);
}

// The worker's share of a content update: the archive checked and unpacked into the content
// folder, its config read and merged into the stored state, and the state written. The
// argument 0 stops after the unpack, to tell the file work from the merge.
void BM_UnpackAndMerge(benchmark::State& state) {
    const bool merge = state.range(0) != 0;
    Engine::LogCapture quiet;
    Testing::TempFolder folder;
    Testing::ArchiveBuilder builder;
    builder.File("update-config.json", UpdateConfigJson());
    std::mt19937 random(7);
    for (int w = 0; w < Worlds; ++w) {
        const std::string id = std::string(1, static_cast<char>('C' + w % 20)) + std::to_string(1 + w / 20);
        for (const char* part : {"_bg.png", "_main.png", "_minor.png", "_filler.png"}) {
            std::string bytes(ImageBytes, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            builder.File(id + part, std::move(bytes));
        }
    }
    const auto archive = builder.Write(folder / "content.zip");
    const auto worlds = folder / "content" / "worlds";
    const auto stateFile = folder / "content" / "UpdateConfig.json";
    const UpdateCaps caps{};
    for (auto _ : state) {
        Engine::ZipExtractor(Engine::ZipLimits{64u * 1024 * 1024})
            .ExtractTopLevelFiles(archive, folder / "cache", worlds);
        if (!merge) continue;
        const auto config = Engine::Json::Deserialize<UpdateConfig>(
            DownloadedArchive::ReadText(worlds / "update-config.json"), false);
        UpdateConfigState merged;
        merged.AppendUpdateConfig(config, Engine::DateTime::FromParts(2026, 1, 2, 0, 0, 0), caps);
        Engine::AtomicFile::WriteAllText(stateFile, Engine::Json::Serialize(merged, true));
        benchmark::DoNotOptimize(merged.wordDatas.data());
    }
    state.counters["archiveMB"] =
        static_cast<double>(std::filesystem::file_size(archive)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UnpackAndMerge)->ArgName("merge")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Vexo
