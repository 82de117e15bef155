#include "support/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/ToText.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Configs/GameplayConfig/GameplayConfig.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shop/PromoPackController.h"
#include "game/Framework/Shop/ShopPopupController.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Gameplay/Tutorial/TutorialStates.h"
#include "game/JSON/JsonService.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/UI/Modules/GameplaySubscriptions.h"

namespace Vexo::Testing {
namespace {

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// A catalogue that is already loaded.
class FixedCatalogue final : public IAppConfigProvider {
public:
    explicit FixedCatalogue(std::shared_ptr<AppConfig> config) : config_(std::move(config)) {}
    Task<> InitAsync() override { return {}; }
    std::shared_ptr<AppConfig> GetAppConfig() const override { return config_; }

private:
    std::shared_ptr<AppConfig> config_;
};

std::string StateJson(const ScriptedPlayer::Options& options) {
    return fmt::format(
        R"({{"questions": {0}, "Bombs": {1}, "Letters": {1}, "Definitions": {1},
             "GamePreferences": {{"MusicEnabled": true, "SoundFxEnabled": true, "NotificationsEnable": true,
                                  "TutorialEnable": {2}}}}})",
        options.questions, options.bonuses, options.tutorials ? "true" : "false");
}

// Stand-in controllers keep their queued answers for the life of the process.
void ResetStandIns() {
    auto& purchase = ShopPurchasePopupController::GetOrCreate();
    purchase.Answers.Clear();
    purchase.ItemIds.clear();
    auto& video = RewardedVideoController::GetOrCreate();
    video.Answers.Clear();
    video.Scenarios.clear();
    auto& promo = PromoPackController::GetOrCreate();
    promo.Answers.Clear();
    promo.Runs = 0;
    ShopPopupController::GetOrCreate().OpenedPages.clear();
    LevelEndPopUp::GetOrCreate().Runs = 0;
}

}  // namespace

std::string PlayerAction::ToString() const {
    switch (kind) {
        case Kind::Key:
            return "key " + key;
        case Kind::Bonus:
            return "bonus " + BonusTypeName(bonus);
        case Kind::Button:
            return "button " + std::to_string(button) + (view.empty() ? "" : " of " + view);
        case Kind::Ok:
            return "OK" + (view.empty() ? std::string() : " of " + view);
    }
    return {};
}

// --- fakes ---

void FakeView::Record(std::string_view operation, std::string_view arguments) const {
    player->calls.push_back(fmt::format("{0}.{1}({2})", TypeName(), operation, arguments));
}

Task<void> FakeView::Animate(CancellationToken token) const {
    return Async::Delay(player->AnimationSeconds(), std::move(token));
}

Task<PlayerAction> FakeView::Wait(PlayerAction::Kind kind, BonusType bonus, std::vector<int> buttons,
                                  CancellationToken token) const {
    return player->Wait(kind, TypeName(), bonus, std::move(buttons), std::move(token));
}

void FakeTopView::SetLevelLabel(int levelNumber) {
    Record("SetLevelLabel", ToText(levelNumber));
}

Task<void> FakeTopView::ShowHint(bool isVexo, bool isLoop, CancellationToken token) {
    Record("ShowHint", ToText(isVexo) + "," + ToText(isLoop));
    return CancellationOf(token);
}

Task<void> FakeTopView::ShootConfettis(CancellationToken token) {
    Record("ShootConfettis");
    return Animate(std::move(token));
}

Task<void> FakeTopView::OnDefinitionAsync(int amount, bool interactable, bool isUnlimited,
                                          CancellationToken token, CancellationToken) {
    return OnBonus("OnDefinitionAsync", BonusType::Definition, amount, interactable, isUnlimited,
                   std::move(token));
}

Task<void> FakeTopView::OnLetterAsync(int amount, bool interactable, bool isUnlimited,
                                      CancellationToken token, CancellationToken) {
    return OnBonus("OnLetterAsync", BonusType::Letter, amount, interactable, isUnlimited, std::move(token));
}

Task<void> FakeTopView::OnBombAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                    CancellationToken) {
    return OnBonus("OnBombAsync", BonusType::Bomb, amount, interactable, isUnlimited, std::move(token));
}

Task<void> FakeTopView::OnBonus(std::string_view operation, BonusType bonus, int amount, bool interactable,
                                bool isUnlimited, CancellationToken token) {
    Record(operation, fmt::format("{0},{1},{2}", amount, ToText(interactable), ToText(isUnlimited)));
    if (!interactable) {
        const auto never = CancellationOf(token);
        co_await never;
        co_return;
    }
    // An offered button ends quietly when its token is cancelled.
    const auto tap = Wait(PlayerAction::Kind::Bonus, bonus, {}, token);
    const auto done = AsVoidTask(tap);
    const auto quiet = Async::SuppressCancellationThrow(done);
    co_await quiet;
}

void FakeKeyboardView::SetControlButtonsVisible(bool visible) {
    Record("SetControlButtonsVisible", ToText(visible));
}

void FakeKeyboardView::SetSubmitButtonVisible(bool visible) {
    Record("SetSubmitButtonVisible", ToText(visible));
}

Task<std::string> FakeKeyboardView::OnKeyDownAsync(CancellationToken token) {
    Record("OnKeyDownAsync");
    const auto key = Wait(PlayerAction::Kind::Key, BonusType::None, {}, token);
    const PlayerAction action = co_await key;
    co_return action.key;
}

Task<void> FakeKeyboardView::OnCancelAsync(CancellationToken token) {
    Record("OnCancelAsync");
    const auto button = Wait(PlayerAction::Kind::Button, BonusType::None, {2}, token);
    co_await button;
}

Task<int> FakeKeyboardView::OnSubmit(CancellationToken token) {
    Record("OnSubmit");
    const auto button = Wait(PlayerAction::Kind::Button, BonusType::None, {0, 1}, token);
    const PlayerAction action = co_await button;
    co_return action.button;
}

Task<void> FakeKeyboardView::SetToIdle(CancellationToken token) {
    Record("SetToIdle");
    return Animate(std::move(token));
}

Task<void> FakeKeyboardView::ShowAnswer(std::string userAnswer, std::string correctAnswer,
                                        CancellationToken token) {
    Record("ShowAnswer", userAnswer + "," + correctAnswer);
    return Animate(std::move(token));
}

Task<void> FakeKeyboardView::SetDisabled(std::vector<std::string> symbols, CancellationToken token) {
    Record("SetDisabled", Join(symbols));
    disabled.insert(symbols.begin(), symbols.end());
    return Animate(std::move(token));
}

Task<void> FakeKeyboardView::SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) {
    Record("SetDisabledAllExcept", Join(symbols));
    for (char c = 'A'; c <= 'Z'; ++c)
        if (std::find(symbols.begin(), symbols.end(), std::string(1, c)) == symbols.end())
            disabled.insert(std::string(1, c));
    return Animate(std::move(token));
}

Task<void> FakeKeyboardView::SetBlownUpWithoutAnimation(std::vector<std::string> symbols, CancellationToken) {
    Record("SetBlownUpWithoutAnimation", Join(symbols));
    blownUp.insert(symbols.begin(), symbols.end());
    return Task<void>::CompletedTask();
}

Task<void> FakeKeyboardView::SetBlownUp(std::vector<std::string> symbols, CancellationToken token) {
    Record("SetBlownUp", Join(symbols));
    blownUp.insert(symbols.begin(), symbols.end());
    return Animate(std::move(token));
}

void FakeQuestionView::Init() {
    View::Init();
    const auto shared = SharedData::Get<SharedQuestionData>();
    if (shared->question) SetQuestion(*shared->question);
}

Task<void> FakeNoMoreQuestionsPopupView::AddQuestionsAsync(CancellationToken token) {
    return Button(0, std::move(token));
}

Task<void> FakeNoMoreQuestionsPopupView::VexoerAsync(CancellationToken token) {
    return Button(1, std::move(token));
}

Task<void> FakeNoMoreQuestionsPopupView::WatchAdsAsync(CancellationToken token) {
    return Button(2, std::move(token));
}

Task<void> FakeNoMoreQuestionsPopupView::Button(int index, CancellationToken token) {
    const auto press = Wait(PlayerAction::Kind::Button, BonusType::None, {index}, token);
    co_await press;
}

template <class TContract>
void FakeSingleButtonView<TContract>::SetText(const std::string& text) {
    this->Record("SetText", text);
    if constexpr (std::is_same_v<TContract, IHostSpeechPopupView>)
        this->player->hostLines.push_back(text);
    else
        this->player->errorTexts.push_back(text);
}

template <class TContract>
Task<void> FakeSingleButtonView<TContract>::OnOK(CancellationToken token) {
    const auto ok = this->Wait(PlayerAction::Kind::Ok, BonusType::None, {}, token);
    co_await ok;
}

template class FakeSingleButtonView<IHostSpeechPopupView>;
template class FakeSingleButtonView<IErrorsPopupView>;

// --- spawner ---

void FakeSpawner::Register(std::string name, std::function<std::shared_ptr<FakeView>()> make) {
    factories_[std::move(name)] = std::move(make);
}

Task<Engine::Ref<Engine::Component>> FakeSpawner::SpawnCoreAsync(SpawnRequest request) {
    return Task<Engine::Ref<Engine::Component>>::FromResult(SpawnCore(std::move(request)));
}

Engine::Ref<Engine::Component> FakeSpawner::SpawnCore(SpawnRequest request) {
    const std::string name = request.key.empty() ? std::string(request.typeName) : request.key;
    std::shared_ptr<FakeView> view;
    if (const auto it = factories_.find(name); it != factories_.end()) {
        view = it->second();
    } else {
        auto plain = std::make_shared<FakePlainView>();
        plain->viewName = name;
        view = plain;
    }
    view->player = &player_;
    auto object = Engine::SceneObject::CreateTemplate(name);
    object->AddComponent(view);
    objects_.push_back(object);
    player_.calls.push_back("spawn " + name);
    if (auto* keyboard = dynamic_cast<FakeKeyboardView*>(view.get())) player_.NoteKeyboard(keyboard);
    view->Init();
    Engine::Component* found = request.find ? request.find(*object) : view.get();
    return Engine::Ref<Engine::Component>(found);
}

Task<void> FakeSpawner::ReturnCoreAsync(Engine::Ref<Engine::Component> component) {
    auto* target = component.Get();
    if (target == nullptr) return Task<void>::CompletedTask();
    player_.calls.push_back("return " + std::string(target->TypeName()));
    if (dynamic_cast<FakeKeyboardView*>(target) == player_.Keyboard()) player_.NoteKeyboard(nullptr);
    Engine::SceneObject* object = &target->Owner();
    const auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it != objects_.end()) {
        auto held = *it;
        objects_.erase(it);
        Engine::SceneObject::Destroy(*held);
    }
    return Task<void>::CompletedTask();
}

int FakeSpawner::Live(std::string_view name) const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [&](const auto& o) {
        return !o->IsDestroyed() && o->Name() == name;
    }));
}

// --- recording services ---

RecordingLocalization::RecordingLocalization() {
    // The French file is read once for the whole test run.
    static const std::shared_ptr<ILocalizationService> french = [] {
        auto service = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        service->SetLanguageAsync(SystemLanguage::French).Result();
        return service;
    }();
    texts_ = french;
}

bool RecordingLocalization::HasText(std::string_view key) const {
    return texts_->HasText(key);
}

std::string RecordingLocalization::GetText(std::string_view key) const {
    keys.emplace_back(key);
    return texts_->GetText(key);
}

void RecordingSoundSystem::Play(const std::string& key, bool) {
    calls.push_back("play " + key);
    playing.insert(key);
}

void RecordingSoundSystem::Stop(const std::string& key) {
    calls.push_back("stop " + key);
    playing.erase(key);
}

std::optional<DisposableAction> RecordingSoundSystem::PauseScope(const std::string& key) {
    if (playing.count(key) == 0) return std::nullopt;
    return DisposableAction::Scope([this, key] { calls.push_back("pause " + key); },
                                   [this, key] { calls.push_back("resume " + key); });
}

int RecordingSoundSystem::Count(std::string_view call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::shared_ptr<Question> ScriptedQuestions::Get(std::string_view letter) const {
    if (const auto it = questions.find(letter); it != questions.end())
        return std::make_shared<Question>(it->second);
    auto question = std::make_shared<Question>();
    question->Letter = std::string(letter);
    question->Category = "Culture";
    question->QuestionText = "Question " + std::string(letter);
    question->Response = "Réponse " + std::string(letter);
    return question;
}

// --- the player ---

ScriptedPlayer::ScriptedPlayer() : ScriptedPlayer(Options{}) {}

ScriptedPlayer::ScriptedPlayer(Options options)
    : options_(options),
      folder_(true),
      spawner_(std::make_shared<FakeSpawner>(*this)),
      localization_(std::make_shared<RecordingLocalization>()),
      sound_(std::make_shared<RecordingSoundSystem>()),
      questions_(std::make_shared<ScriptedQuestions>()),
      analytics_(std::make_shared<AttributionAnalytics>()),
      configs_(std::make_shared<FakeConfigProvider>()),
      appConfig_(std::make_shared<AppConfig>()) {
    Engine::Random::Shared().Seed(options_.seed);
    Engine::Preferences::Open(folder_ / "prefs.db");
    const std::string state = StateJson(options_);
    configs_->Add<GameStateConfig>(
        "GameStateConfig", R"({"debugOptions": {"Enabled": false}, "debugGameState": )" + state +
                               R"(, "releaseGameState": )" + state + R"(, "emptyGameState": )" + state + "}");
    configs_->Add<GameplayConfig>("GameplayConfig", "{}");

    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    Services::Register<ISpawner>(spawner_);
    Services::Register<IJsonService>(std::make_shared<JsonService>());
    Services::Register<ISaveSystem>(std::make_shared<PreferencesSaveSystem>());
    Services::Register<IConfigProvider>(configs_);
    Services::Register<ILocalizationService>(localization_);
    Services::Register<ISoundSystem>(sound_);
    Services::Register<IQuestionsProvider>(questions_);
    Services::Register<IAnalyticsSystem>(analytics_);
    Services::Register<IAdsSystem>(ads_);
    Services::Register<IAppConfigProvider>(std::make_shared<FixedCatalogue>(appConfig_));
    Services::Register<IGameStateProvider>(std::make_shared<GameStateProvider>());
    Services::Register<IGameplayConfigProvider>(std::make_shared<GameplayConfigProvider>());
    Services::Register<IGameplayStatesService>(std::make_shared<TutorialStates>());
    SubscribeModulesToGameplay();
    ResetStandIns();

    spawner_->Register(std::string(ITopView::Name), [] { return std::make_shared<FakeTopView>(); });
    spawner_->Register(std::string(IKeyboardView::Name), [] { return std::make_shared<FakeKeyboardView>(); });
    spawner_->Register(std::string(IQuestionView::Name), [] { return std::make_shared<FakeQuestionView>(); });
    spawner_->Register(std::string(INoMoreQuestionsPopupView::Name),
                       [] { return std::make_shared<FakeNoMoreQuestionsPopupView>(); });
    spawner_->Register(std::string(IHostSpeechPopupView::Name),
                       [] { return std::make_shared<FakeHostSpeechPopupView>(); });
    spawner_->Register(std::string(IErrorsPopupView::Name),
                       [] { return std::make_shared<FakeErrorsPopupView>(); });

    start_ = Engine::Time::Clock().Time();
    Async::Forget(Pump(this, pump_.Token()), "ScriptedPlayer");
    // The state is loaded once here, as the game's start-up does.
    time_.RunUntilDone(Services::GetService<IGameStateProvider>()->LoadStateAsync());
}

ScriptedPlayer::~ScriptedPlayer() {
    pump_.Cancel();
    for (auto& wait : waits_) wait->answer.TrySetCanceled();
    Engine::Preferences::Close();
}

void ScriptedPlayer::At(double seconds, PlayerAction action) {
    script_.push_back({seconds, std::move(action)});
}

double ScriptedPlayer::Now() const {
    return Engine::Time::Clock().Time() - start_;
}

int ScriptedPlayer::Count(std::string_view callPrefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.compare(0, callPrefix.size(), callPrefix) == 0;
    }));
}

Task<PlayerAction> ScriptedPlayer::Wait(PlayerAction::Kind kind, std::string_view view, BonusType bonus,
                                        std::vector<int> buttons, CancellationToken token) {
    auto wait = std::make_shared<PendingWait>();
    wait->kind = kind;
    wait->view = std::string(view);
    wait->bonus = bonus;
    wait->buttons = std::move(buttons);
    waits_.push_back(wait);
    token.Register([wait] {
        wait->open = false;
        wait->answer.TrySetCanceled();
    });
    Deliver();
    return wait->answer.Task();
}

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
    while (!script_.empty() && script_.front().at <= Now() + 1e-9) {
        const auto it = std::find_if(waits_.begin(), waits_.end(), [&](const auto& wait) {
            return Matches(*wait, script_.front().action);
        });
        if (it == waits_.end()) break;
        auto wait = *it;
        waits_.erase(it);
        const PlayerAction action = script_.front().action;
        script_.pop_front();
        calls.push_back("player " + action.ToString());
        wait->open = false;
        wait->answer.TrySetResult(action);
    }
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](const auto& wait) { return !wait->open; }),
                 waits_.end());
}

Task<void> ScriptedPlayer::Pump(ScriptedPlayer* player, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        player->Deliver();
        const auto frame = Async::NextFrame(token);
        co_await frame;
    }
}

void ScriptedPlayer::StartLevel(int levelNumber, const std::vector<std::string>& words) {
    std::vector<std::shared_ptr<GridWord>> gridWords;
    std::set<std::string> letters;
    int line = 1;
    for (const auto& word : words) {
        gridWords.push_back(
            std::make_shared<GridWord>(word, 1, line++, "horizontal", "Définition de " + word, ""));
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
    shared->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(grid);
    shared->ResetScore();
    shared->Step1State = std::make_shared<Step1NormalState>();
    shared->Step2State = std::make_shared<Step2NormalState>();
}

ViewHandle<ITopView> ScriptedPlayer::TopView() {
    if (!topView_) {
        const auto spawn = SpawnViewAsync<ITopView>();
        topView_ = spawn.Result();
    }
    return topView_;
}

LevelSharedData& ScriptedPlayer::Level() {
    return *SharedData::Get<LevelSharedData>();
}

GameState& ScriptedPlayer::State() {
    return *Services::GetService<IGameStateProvider>()->LoadStateAsync().Result();
}

}  // namespace Vexo::Testing
