// One frame of the level screen at 1080 x 1920 with the level-end popup open over it: the
// crossword, the keyboard and the top bar beneath, the popup's card with its three stars and
// result text, and the friends ranking filled with four friends (medals, names, scores,
// pictures). Updates, tweens, layout and drawing into the off-screen surface, next to a bare
// clear of the same surface; the goal is a frame under 4 ms. Run by hand:
// build/bench_level_end_frame
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "FrameBench.h"
#include "engine/data/Json.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/LevelEndView.h"
#include "game/UI/Views/RankPanel.h"
#include "game/UI/Views/TopView.h"
#include "support/LevelScreen.h"
#include "support/ScriptedFacebookService.h"

using namespace Vexo;

namespace {

// Four friends, each with the game's default portrait as picture.
RatingResponseData Friends(Testing::ScriptedFacebookService& facebook) {
    const auto portrait = std::filesystem::path(VEXO_SOURCE_DIR) / "assets" / "builtin" / "portrait.png";
    const char* names[] = {"Léa", "Maxime", "Inès", "Tom"};
    const char* scores[] = {"1620", "1480", "990", "410"};
    Engine::JsonValue rating = Engine::JsonValue::object();
    for (int i = 0; i < 4; ++i) {
        const std::string fid = "f" + std::to_string(i + 1);
        facebook.names[fid] = names[i];
        facebook.pictures[fid] = Engine::Sprite::Create(Engine::Texture2D::Load(portrait.string()));
        rating[std::to_string(i + 1)] = {{"fid", fid}, {"score", scores[i]}};
    }
    RatingResponseData data;
    data.rating = rating;
    return data;
}

void BM_LevelEndFrame(benchmark::State& state) {
    Testing::LevelScreen screen;
    auto& harness = screen.Harness();
    auto facebook = std::make_shared<Testing::ScriptedFacebookService>();
    Services::Register<IFacebookService>(facebook);
    auto level = std::make_shared<Level>();
    level->Id = "level_6";
    SharedData::Get<LevelSharedData>()->CurrentLevel = level;

    auto top = screen.SpawnTopView();
    auto grid = screen.SpawnGridView();
    auto keyboard = screen.SpawnKeyboard();
    auto view = harness.Spawn<LevelEndView>();
    RankPanel* panel = view ? view->facebookConnected->GetComponentInChildren<RankPanel>(true) : nullptr;
    if (!top.Get() || !grid.Get() || !keyboard.Get() || panel == nullptr) {
        state.SkipWithError("a view of the level screen or the level-end popup did not spawn");
        return;
    }
    top->SetLevelLabel(6);
    top->DisplayForStep1();
    grid->UpdateView(false);
    view->ShowTitle(6);
    view->SetButtons(false);
    view->ShowStars(3);
    view->ShowDescription(100, 1480, true);
    // The ranking as a signed-in player sees it once it has loaded.
    view->facebookConnected->SetActive(true);
    view->facebookDisconnected->SetActive(false);
    auto filled = panel->ApplyAvatars(Friends(*facebook), {});
    harness.Time().RunUntilDone(filled, 30);
    if (!filled.IsCompletedSuccessfully() || !filled.Result()) {
        state.SkipWithError("the ranking did not fill");
        return;
    }
    panel->SetState(RankPanel::State::Success);
    // The popup has slid in and its stars have popped.
    harness.Frames(60);
    harness.Render();
    Bench::TimeSteps(state, harness.Renderer(), [&] {
        harness.Frames(1);
        harness.Render();
    });
}

BENCHMARK(BM_LevelEndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
