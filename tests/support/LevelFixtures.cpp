/*
 * Builds levels and grids in memory, puts them in the shared level record and plays them frame by
 * frame through a ScriptedPlayer. LevelDriver rests on RunUntil, which bounds its waits by a
 * number of frames, so a level that stalls gives false instead of hanging. UseStep2Timer wraps the
 * registered configuration provider, so one must be registered before it is called. RoutedLevel
 * registers its own router and log service, then runs a LevelController on a token that a route or
 * its destructor cancels.
 */
#include "support/LevelFixtures.h"

#include <set>
#include <stdexcept>

#include "game/Analysis/DummyLocalLogService.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/LevelController.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/RecordingRouter.h"
#include "support/ScriptedPlayer.h"

namespace Vexo::Testing {
namespace {

// The shipped configuration with another step-2 countdown.
class TunedConfig final : public IGameplayConfig {
public:
    class Step2 final : public IStep2Config {
    public:
        Step2(const IStep2Config& base, float timer) : base_(base), timer_(timer) {}
        float Timer() const override { return timer_; }
        int ScoreMax() const override { return base_.ScoreMax(); }
        int ScoreMid() const override { return base_.ScoreMid(); }
        int ScoreMin() const override { return base_.ScoreMin(); }

    private:
        const IStep2Config& base_;
        float timer_;
    };

    TunedConfig(std::shared_ptr<IGameplayConfig> base, float timer)
        : base_(std::move(base)), step2_(base_->Step2(), timer) {}
    const IStep1Config& Step1() const override { return base_->Step1(); }
    const IStep2Config& Step2() const override { return step2_; }
    const IRulesConfig& Rules() const override { return base_->Rules(); }

private:
    // Must stay declared before step2_: members are built in this order, and step2_ is made from
    // base_->Step2() and keeps a reference to it. Holding the base here also keeps that reference
    // valid.
    std::shared_ptr<IGameplayConfig> base_;
    // The word `class` is needed, since the method Step2() hides the nested class of the same name
    // in this scope.
    class Step2 step2_;
};

class TunedProvider final : public IGameplayConfigProvider {
public:
    TunedProvider(std::shared_ptr<IGameplayConfigProvider> base, std::shared_ptr<IGameplayConfig> config)
        : base_(std::move(base)), config_(std::move(config)) {}
    Task<std::shared_ptr<IGameplayConfig>> GetAsync() override {
        // The task is already completed, so a caller can read the configuration without running a
        // frame, as UseStep2Timer requires.
        return Task<std::shared_ptr<IGameplayConfig>>::FromResult(config_);
    }
    Task<void> ApplyRemoteConfigAsync(std::shared_ptr<GlobalSettings> settings) override {
        return base_->ApplyRemoteConfigAsync(std::move(settings));
    }

private:
    std::shared_ptr<IGameplayConfigProvider> base_;
    std::shared_ptr<IGameplayConfig> config_;
};

}  // namespace

void LevelDriver::Frame() {
    player_.Time().Frame(frameSeconds_);
}

bool LevelDriver::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    // The limit in seconds becomes a number of frames; the cast cuts the fraction and the 1 makes
    // up for it. With frames of 0.4 s and a limit of 1 s, 2.5 becomes 2 and then 3 frames.
    return player_.Time().RunUntil(done, static_cast<int>(maxSeconds / frameSeconds_) + 1, frameSeconds_);
}

bool LevelDriver::RunUntilWaiting(PlayerAction::Kind kind, std::string_view view, double maxSeconds) {
    return RunUntil([&] { return player_.IsWaiting(kind, view); }, maxSeconds);
}

// `maxSeconds` bounds a single wait, not the whole entry: with submit there are four waits, so at
// 60 s an entry may take about 240 s of game time.
bool LevelDriver::EnterWord(const std::string& word, const std::string& typed, bool submit,
                            double maxSeconds) {
    if (!RunUntilWaiting(PlayerAction::Kind::Swipe, {}, maxSeconds)) return false;
    // Counted before the swipe, so that the last wait answers to an animation of this entry and
    // not to one left from an earlier word.
    const int entries = player_.Count("GridView.AnimatePopulateGrid");
    player_.At(player_.Now(), PlayerAction::Swipe(word));
    if (!RunUntilWaiting(PlayerAction::Kind::Key, "KeyboardView", maxSeconds)) return false;
    player_.Type(player_.Now(), typed);
    if (!RunUntil([&] { return player_.ScriptDone(); }, maxSeconds)) return false;
    if (!submit) return true;
    Frame();
    player_.Submit(player_.Now());
    return RunUntil([&] { return player_.Count("GridView.AnimatePopulateGrid") > entries; }, maxSeconds);
}

void UseStep2Timer(float seconds) {
    auto base = Services::GetService<IGameplayConfigProvider>();
    const auto load = base->GetAsync();
    // No frame is run here to finish a pending load, so the base provider must answer with a
    // completed task.
    if (!load.IsCompletedSuccessfully())
        throw std::runtime_error("[LevelFixtures] the configuration did not load at once");
    auto tuned = std::make_shared<TunedConfig>(load.Result(), seconds);
    Services::Register<IGameplayConfigProvider>(std::make_shared<TunedProvider>(base, tuned));
}

std::shared_ptr<Grid> WordsGrid(const std::vector<std::string>& words, std::vector<std::string> letters) {
    std::vector<std::shared_ptr<GridWord>> gridWords;
    std::set<std::string> own;
    int line = 1;
    for (const auto& word : words) {
        gridWords.push_back(std::make_shared<GridWord>(word, 1, line++, "H", "Définition de " + word, ""));
        for (char c : word) own.insert(std::string(1, c));
    }
    if (letters.empty()) letters.assign(own.begin(), own.end());
    return std::make_shared<Grid>(std::move(gridWords), "Thème", std::move(letters));
}

std::shared_ptr<Level> MakeLevel(int number, std::string type, std::vector<std::shared_ptr<Grid>> grids) {
    auto level = std::make_shared<Level>();
    level->Id = "level_" + std::to_string(number);
    level->Type = std::move(type);
    level->Grids = std::move(grids);
    return level;
}

void PutInPlay(const std::shared_ptr<Level>& level, int gridIndex) {
    auto shared = SharedData::Get<LevelSharedData>();
    shared->CurrentLevel = level;
    const auto grids = level ? level->GetGrids() : std::vector<std::shared_ptr<Grid>>{};
    // With two grids, indexes 0 and 1 pick one, while -1 or 2 gives no grid; a null level has an
    // empty list and ends the same way.
    shared->CurrentGrid =
        gridIndex >= 0 && static_cast<std::size_t>(gridIndex) < grids.size() ? grids[gridIndex] : nullptr;
    // Cleared first, so that when RuntimeGrid throws below, the grid of an earlier call does not
    // stay in play.
    shared->CurrentRuntimeGrid = nullptr;
    try {
        if (shared->CurrentGrid)
            shared->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(shared->CurrentGrid);
    } catch (const std::invalid_argument&) {
        // A grid that cannot be played stays without a grid in play.
    }
    shared->ResetScore();
    shared->Step1State = std::make_shared<Step1NormalState>();
    shared->Step2State = std::make_shared<Step2NormalState>();
}

RoutedLevel::RoutedLevel(ScriptedPlayer& player)
    : player(player), router(std::make_shared<RecordingRouter>()) {
    Services::Register<IRouter>(router);
    Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
    // RecordingRouter calls this before it notes the route, so the screen is already cancelled
    // when the route is recorded.
    router->onRoute = [this](const std::string&) { screen.Cancel(); };
}

// The frames run while `controller` still exists, since members are destroyed after this body; the
// cancelled run can thus unwind on a live controller.
RoutedLevel::~RoutedLevel() {
    screen.Cancel();
    player.Frames(3);
}

Task<void> RoutedLevel::Start() {
    // Kept in the member because the task returned outlives this call. A second Start destroys the
    // former controller once the new one is built.
    controller = std::make_unique<LevelController>();
    return controller->RunAsync(screen.Token());
}

}  // namespace Vexo::Testing
