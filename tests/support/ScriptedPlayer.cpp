/*
 * Sets up the game's services with recording and scripted ones among them, then plays a script of
 * actions against the waits that fake views open. A view calls Wait, which queues a pending wait;
 * Deliver pairs the front of the script with the first wait that matches and completes its task.
 * Deliver runs from Wait itself and once a frame from Pump, so an action can arrive as the view
 * asks or when its time comes. The constructor must finish loading and resetting the game state
 * before a level is started. StartLevel and StartShippedLevel then fill the shared level data that
 * gameplay reads.
 */
#include "support/ScriptedPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/core/ToText.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/AppConfig/AppConfigProvider.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Gameplay/Tutorial/TutorialStates.h"
#include "game/Grids/GridsProviderConfig.h"
#include "game/JSON/JsonService.h"
#include "game/Loading/AuthPleaseController.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/GridLink.h"
#include "game/Models/GridWord.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Startup.h"
#include "game/UI/Modules/GameplaySubscriptions.h"
#include "support/RecordingRouter.h"

namespace Vexo::Testing {
namespace {

// A catalogue that is already loaded.
class FixedCatalogue final : public IAppConfigProvider {
public:
    // Shares the config object with the player, so levels that StartShippedLevel copies into it
    // later are seen through this provider too.
    explicit FixedCatalogue(std::shared_ptr<AppConfig> config) : config_(std::move(config)) {}
    Task<> InitAsync() override { return {}; }
    std::shared_ptr<AppConfig> GetAppConfig() const override { return config_; }

private:
    std::shared_ptr<AppConfig> config_;
};

// The player's own start: no level played, the asked stock, tutorials as asked.
void ResetState(GameState& state, const ScriptedPlayer::Options& options) {
    state.CompletedLevels.clear();
    state.achievementDatas.clear();
    state.OpenChestWorlds.clear();
    state.SetRawQuestions(options.questions);
    // The three kinds get the same count: with the default options, 2 bombs, 2 letters and 2
    // definitions.
    state.Bombs = state.Letters = state.Definitions = options.bonuses;
    state.GamePreferences.TutorialEnable = options.tutorials;
    // Done after the fields are set, so nothing cached from the loaded values outlasts the reset.
    state.ClearCache();
}

// Stand-in controllers keep their queued answers for the life of the process.
void ResetStandIns() {
    // A static flag, so a value set by an earlier test in the same process would otherwise carry
    // over.
    LevelEndPopUp::MustRunContentCheck = false;
    // A fresh launch: the reminder of a booted game earlier in the process has not run in this one.
    AuthPleaseController::SetTriedToRunAtThisSession(false);
}

}  // namespace

// Empties the whole registry, including services a test registered itself on top of the player's.
ScriptedPlayer::ServicesReset::~ServicesReset() {
    Services::Clear();
}

ScriptedPlayer::ScriptedPlayer() : ScriptedPlayer(Options{}) {}

// The spawner receives the player while it is still being built: members declared after spawner_,
// such as script_ and waits_, do not exist yet at that point, so its constructor may keep the
// reference but not use them.
ScriptedPlayer::ScriptedPlayer(Options options)
    : options_(options),
      folder_(true),
      spawner_(std::make_shared<FakeSpawner>(*this)),
      localization_(std::make_shared<RecordingLocalization>()),
      sound_(std::make_shared<RecordingSoundSystem>()),
      questions_(std::make_shared<ScriptedQuestions>()),
      analytics_(std::make_shared<RecordingAnalytics>()),
      appConfig_(std::make_shared<AppConfig>()) {
    // The shared generator is seeded before any service is made, so a test with the same seed
    // draws the same random sequence.
    Engine::Random::Shared().Seed(options_.seed);
    // The save system works on these preferences, so they are opened before the game state is
    // loaded further down. The temporary folder keeps one player's saves away from another's.
    Engine::Preferences::Open(folder_ / "prefs.db");

    // The floors are linked as the application entry links them.
    Startup::LinkFloors();
    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    Services::Register<ISpawner>(spawner_);
    Services::Register<IJsonService>(std::make_shared<JsonService>());
    Services::Register<ISaveSystem>(std::make_shared<PreferencesSaveSystem>());
    // The shipped configuration assets: the game's own timings and scores.
    Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
    Services::Register<ILocalizationService>(localization_);
    Services::Register<ISoundSystem>(sound_);
    Services::Register<IQuestionsProvider>(questions_);
    Services::Register<IAnalyticsSystem>(analytics_);
    Services::Register<IAdsSystem>(ads_);
    Services::Register<IShopService>(shop_);
    // The catalogue is registered empty; it gets levels only when StartShippedLevel fills it.
    Services::Register<IAppConfigProvider>(std::make_shared<FixedCatalogue>(appConfig_));
    auto stateProvider = std::make_shared<GameStateProvider>();
    Startup::LinkGameState(stateProvider->Links());
    Services::Register<IGameStateProvider>(stateProvider);
    Services::Register<IGameplayConfigProvider>(std::make_shared<GameplayConfigProvider>());
    Services::Register<IGameplayStatesService>(std::make_shared<TutorialStates>());
    SubscribeModulesToGameplay();
    ResetStandIns();

    // Views are registered under their interface names, and each factory call makes a new fake, so
    // no view state passes from one spawn to the next.
    spawner_->Register(std::string(ITopView::Name), [] { return std::make_shared<FakeTopView>(); });
    spawner_->Register(std::string(IKeyboardView::Name), [] { return std::make_shared<FakeKeyboardView>(); });
    spawner_->Register(std::string(IQuestionView::Name), [] { return std::make_shared<FakeQuestionView>(); });
    spawner_->Register(std::string(IEnterWordView::Name),
                       [] { return std::make_shared<FakeEnterWordView>(); });
    spawner_->Register(std::string(IGridView::Name), [] { return std::make_shared<FakeGridView>(); });
    spawner_->Register(std::string(IVexoButtonPopupView::Name),
                       [] { return std::make_shared<FakeVexoButtonPopupView>(); });
    spawner_->Register(std::string(INoMoreQuestionsPopupView::Name),
                       [] { return std::make_shared<FakeNoMoreQuestionsPopupView>(); });
    spawner_->Register(std::string(ILetterSelectView::Name),
                       [] { return std::make_shared<FakeLetterSelectView>(); });
    spawner_->Register(std::string(IStep2TimeoutView::Name),
                       [] { return std::make_shared<FakeStep2TimeoutView>(); });
    spawner_->Register(std::string(IHostSpeechPopupView::Name),
                       [] { return std::make_shared<FakeHostSpeechPopupView>(); });
    spawner_->Register(std::string(IRulesPopupView::Name),
                       [] { return std::make_shared<FakeRulesPopupView>(); });
    spawner_->Register(std::string(IErrorsPopupView::Name),
                       [] { return std::make_shared<FakeErrorsPopupView>(); });
    spawner_->Register(std::string(ILevelEndView::Name), [] { return std::make_shared<FakeLevelEndView>(); });
    spawner_->Register(std::string(IFadeToWhiteView::Name),
                       [] { return std::make_shared<FakeFadeToWhiteView>(); });
    spawner_->Register(std::string(IGameOverPopupView::Name),
                       [] { return std::make_shared<FakeGameOverPopupView>(); });
    // Routes are noted, never started: the map screens are not part of a level's play.
    Services::Register<IRouter>(router_);
    spawner_->Register(std::string(IShopPurchaseView::Name),
                       [] { return std::make_shared<FakeShopPurchaseView>(); });
    spawner_->Register(std::string(IPromoPackView::Name),
                       [] { return std::make_shared<FakePromoPackView>(); });
    spawner_->Register(std::string(IPromoStep1View::Name),
                       [] { return std::make_shared<FakePromoStep1View>(); });

    // Script time zero. It is taken before the pump starts because Deliver compares against Now();
    // frames used by the load and save below therefore count as script time.
    start_ = Engine::Time::Clock().Time();
    Async::Forget(Pump(this, pump_.Token()), "ScriptedPlayer");
    // The state is loaded once here, as the game's start-up does, then set to the player's start.
    auto provider = Services::GetService<IGameStateProvider>();
    const auto load = provider->LoadStateAsync();
    if (!time_.RunUntilDone(load) || !load.IsCompletedSuccessfully())
        throw std::runtime_error("[ScriptedPlayer] the game state did not load");
    ResetState(*load.Result(), options_);
    const auto save = provider->SaveStateAsync(load.Result());
    time_.RunUntilDone(save);
}

// The pump is cancelled first so that no further action is delivered, then the remaining waits end
// as cancelled. This happens in the destructor body, while the members are still alive.
ScriptedPlayer::~ScriptedPlayer() {
    pump_.Cancel();
    for (auto& wait : waits_) wait->answer.TrySetCanceled();
    // The grid source and the asset catalogue are process-wide, so they are taken down here, but
    // only by a player that installed them.
    if (shippedCatalogue_) {
        GridLink::SetGridSource({});
        Engine::Assets::SetCatalog(nullptr);
    }
    // Closed before the members go, since the database file lies in folder_.
    Engine::Preferences::Close();
}

// Steps stay in the order they were added and are not sorted by time. After At(5, a) and At(2, b),
// b is still taken second, at 5 seconds or later.
void ScriptedPlayer::At(double seconds, PlayerAction action) {
    script_.push_back({seconds, std::move(action)});
}

// All keys carry the same time, so once it has come they go out as fast as the view opens new
// waits, one key for each wait.
void ScriptedPlayer::Type(double seconds, std::string_view text) {
    for (const char c : text) At(seconds, PlayerAction::Key(std::string(1, c)));
}

void ScriptedPlayer::Later(double pause, PlayerAction action) {
    script_.push_back({pause, std::move(action), true});
}

// The pause applies before every key, not just the first. With the last action taken at 10.0,
// TypeLater(0.5, "AB") makes A due at 10.5, and B half a second after A was really taken.
void ScriptedPlayer::TypeLater(double pause, std::string_view text) {
    for (const char c : text) Later(pause, PlayerAction::Key(std::string(1, c)));
}

double ScriptedPlayer::Now() const {
    return Engine::Time::Clock().Time() - start_;
}

// A cancelled wait stays in the list until the next Deliver, hence the check of its open flag.
bool ScriptedPlayer::IsWaiting(PlayerAction::Kind kind, std::string_view view) const {
    return std::any_of(waits_.begin(), waits_.end(), [&](const auto& wait) {
        return wait->open && wait->kind == kind && (view.empty() || wait->view == view);
    });
}

// Compares only the start of each call, so "player " counts every delivered action and an empty
// prefix counts all calls.
int ScriptedPlayer::Count(std::string_view callPrefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.compare(0, callPrefix.size(), callPrefix) == 0;
    }));
}

// Not a coroutine: the wait is queued during the call itself, and the returned task completes when
// Deliver answers it or the token cancels it.
Task<PlayerAction> ScriptedPlayer::Wait(PlayerAction::Kind kind, std::string_view view, BonusType bonus,
                                        std::vector<int> buttons, CancellationToken token) {
    auto wait = std::make_shared<PendingWait>();
    wait->kind = kind;
    wait->view = std::string(view);
    wait->bonus = bonus;
    wait->buttons = std::move(buttons);
    waits_.push_back(wait);
    // The callback holds its own reference to the wait, so it stays valid after the wait has left
    // the list. It only closes the wait and leaves removal to Deliver, which keeps a cancellation
    // from changing waits_ during a search.
    token.Register([wait] {
        wait->open = false;
        wait->answer.TrySetCanceled();
    });
    // An action that is already due is given now instead of at the next frame.
    Deliver();
    return wait->answer.Task();
}

// An action without a view fits any view's wait of its kind; one with a view fits only that view.
// A submit, button 0 of KeyboardView, needs a button wait from KeyboardView that lists index 0.
bool ScriptedPlayer::Matches(const PendingWait& wait, const PlayerAction& action) {
    if (!wait.open || wait.kind != action.kind) return false;
    if (!action.view.empty() && action.view != wait.view) return false;
    switch (action.kind) {
        case PlayerAction::Kind::Bonus:
            return wait.bonus == action.bonus;
        case PlayerAction::Kind::Button:
            return std::find(wait.buttons.begin(), wait.buttons.end(), action.button) != wait.buttons.end();
        default:
            return true;
    }
}

void ScriptedPlayer::Deliver() {
    // A relative step counts from the last delivery: taken at 4.0 with a pause of 0.5, it is due
    // at 4.5. The small tolerance keeps rounding in the clock's sums from delaying a step by a
    // frame.
    const auto due = [this](const Step& step) {
        return (step.afterPrevious ? lastDelivered_ + step.at : step.at) <= Now() + 1e-9;
    };
    // One call can deliver several due steps, each to a wait of its own. It stops at the first
    // step that nobody waits for, because skipping it would break the script's order.
    while (!script_.empty() && due(script_.front())) {
        const auto it = std::find_if(waits_.begin(), waits_.end(), [&](const auto& wait) {
            return Matches(*wait, script_.front().action);
        });
        if (it == waits_.end()) break;
        // The wait and the action are taken out of their lists, and the delivery time is stored,
        // before the answer is set. If the answer resumes a view at once, its next Wait enters
        // Deliver again and may change both lists, so no iterator or reference into them may be
        // used after that.
        auto wait = *it;
        waits_.erase(it);
        const PlayerAction action = script_.front().action;
        script_.pop_front();
        calls.push_back("player " + action.ToString());
        lastDelivered_ = Now();
        wait->open = false;
        wait->answer.TrySetResult(action);
    }
    // Drops the waits that were closed by their tokens.
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](const auto& wait) { return !wait->open; }),
                 waits_.end());
}

// Needed for actions that come due while a view is already waiting, since Wait delivers only at
// the moment it is called. It holds a plain pointer to the player, which is why the destructor
// cancels the token.
Task<void> ScriptedPlayer::Pump(ScriptedPlayer* player, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        player->Deliver();
        co_await Async::NextFrame(token);
    }
}

void ScriptedPlayer::StartLevel(int levelNumber, const std::vector<std::string>& words) {
    std::vector<std::shared_ptr<GridWord>> gridWords;
    // The set keeps each letter once and in sorted order: CHAT and CHIEN give A, C, E, H, I, N, T.
    std::set<std::string> letters;
    int line = 1;
    for (const auto& word : words) {
        gridWords.push_back(std::make_shared<GridWord>(word, 1, line++, "H", "Définition de " + word, ""));
        for (char c : word) letters.insert(std::string(1, c));
    }
    auto grid = std::make_shared<Grid>(std::move(gridWords), "Thème",
                                       std::vector<std::string>(letters.begin(), letters.end()));
    auto level = std::make_shared<Vexo::Level>();
    level->Id = "level_" + std::to_string(levelNumber);
    level->Type = "Step1";
    auto shared = SharedData::Get<LevelSharedData>();
    shared->CurrentLevel = level;
    shared->CurrentGrid = grid;
    // A new runtime grid for each start, so progress on an earlier level does not show in this
    // one.
    shared->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(grid);
    shared->ResetScore();
    // The normal states are set directly, without asking the gameplay states service, so no
    // tutorial state is chosen here even when the tutorials option is on.
    shared->Step1State = std::make_shared<Step1NormalState>();
    shared->Step2State = std::make_shared<Step2NormalState>();
}

void ScriptedPlayer::StartShippedLevel(int levelNumber) {
    // The shipped assets are loaded on the first call only; later calls go straight to the level
    // search.
    if (!shippedCatalogue_) {
        Engine::Assets::SetCatalog(
            std::make_shared<Engine::FileAssetCatalog>(std::string(VEXO_SOURCE_DIR) + "/assets"));
        // Set before the loads below, so the destructor removes the catalogue even when one of
        // them throws.
        shippedCatalogue_ = true;
        auto grids = std::make_shared<GridsProviderConfig>();
        Services::Register<IGridsProvider>(grids);
        const auto gridsLoaded = grids->InitAsync(nullptr, {});
        if (!time_.RunUntilDone(gridsLoaded) || !gridsLoaded.IsCompletedSuccessfully() ||
            !gridsLoaded.Result())
            throw std::runtime_error("[ScriptedPlayer] the shipped grids did not load");
        // A separate provider does the loading, and its result is copied into the existing config
        // object. Replacing the pointer instead would leave the registered FixedCatalogue and
        // references from Catalogue() on the empty one.
        AppConfigProvider catalogue;
        const auto loaded = catalogue.InitAsync();
        if (!time_.RunUntilDone(loaded) || !loaded.IsCompletedSuccessfully())
            throw std::runtime_error("[ScriptedPlayer] the shipped catalogue did not load");
        *appConfig_ = *catalogue.GetAppConfig();
    }
    std::shared_ptr<Vexo::Level> level;
    // The first level with the number wins; once it is found, later matches are ignored.
    for (const auto& world : appConfig_->GetAllWorlds())
        for (const auto& candidate : world->Levels)
            if (!level && candidate->LevelNum() == levelNumber) level = candidate;
    if (!level) throw std::runtime_error("[ScriptedPlayer] no shipped level " + std::to_string(levelNumber));
    auto shared = SharedData::Get<LevelSharedData>();
    shared->CurrentLevel = level;
    // Needs a level with at least one grid.
    shared->CurrentGrid = level->GetGrids().front();
    shared->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(shared->CurrentGrid);
    shared->ResetScore();
    bool anySpecial = false;
    // The step states come from the registered TutorialStates, which gets the player's state and
    // the level number. The flag is only there to receive the call's result and is not read
    // afterwards.
    Services::GetService<IGameplayStatesService>()->ResolveSpecialGameplayStates(State(), levelNumber,
                                                                                 anySpecial);
}

ViewHandle<ITopView> ScriptedPlayer::TopView() {
    if (!topView_) {
        // The result is read without running a frame, so this counts on the fake spawner having
        // finished by the time it returns.
        const auto spawn = SpawnViewAsync<ITopView>();
        topView_ = spawn.Result();
    }
    return topView_;
}

LevelSharedData& ScriptedPlayer::Level() {
    return *SharedData::Get<LevelSharedData>();
}

GameState& ScriptedPlayer::State() {
    // Goes through the provider on each call and reads the result at once, relying on the load
    // that the constructor already completed.
    return *Services::GetService<IGameStateProvider>()->LoadStateAsync().Result();
}

}  // namespace Vexo::Testing
