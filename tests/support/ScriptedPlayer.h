#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Analytics/AttributionAnalytics.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Bonuses/BonusType.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Gameplay/Views/INoMoreQuestionsPopupView.h"
#include "game/Gameplay/Views/IQuestionView.h"
#include "game/Gameplay/Views/ISingleButtonView.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/Question.h"
#include "game/Questions/IQuestionsProvider.h"
#include "support/FakeConfigProvider.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
class GameState;
class GameStateProvider;
struct LevelSharedData;
class AppConfig;
}  // namespace Vexo

namespace Vexo::Testing {

// One input of the scripted player.
struct PlayerAction {
    enum class Kind { Key, Bonus, Button, Ok };

    Kind kind = Kind::Ok;
    std::string key;                    // Key: the key's label
    BonusType bonus = BonusType::None;  // Bonus: the tapped bonus button
    int button = 0;                     // Button: the index of the popup's button
    std::string view;                   // Button, Ok: only this view class answers ("" any)

    static PlayerAction Key(std::string label) { return {Kind::Key, std::move(label), {}, 0, {}}; }
    static PlayerAction Bonus(BonusType type) { return {Kind::Bonus, {}, type, 0, {}}; }
    static PlayerAction Button(int index, std::string view = {}) {
        return {Kind::Button, {}, {}, index, std::move(view)};
    }
    static PlayerAction Ok(std::string view = {}) { return {Kind::Ok, {}, {}, 0, std::move(view)}; }

    std::string ToString() const;
};

class ScriptedPlayer;

// The base of the scripted views: every call is written to the player's log as
// "<View>.<Operation>(<arguments>)"; waits are answered from the script.
class FakeView : public View {
public:
    ScriptedPlayer* player = nullptr;

protected:
    FakeView() = default;
    FakeView(const FakeView& other) : View(other), player(other.player) {}

    void Record(std::string_view operation, std::string_view arguments = {}) const;
    // Completes after the player's animation delay (a cancellation of the token ends it).
    Task<void> Animate(CancellationToken token) const;
    Task<PlayerAction> Wait(PlayerAction::Kind kind, BonusType bonus, std::vector<int> buttons,
                            CancellationToken token) const;
};

// Any view class no fake is made for (tutorial overlays, ...): spawned, recorded, disposed.
class FakePlainView final : public Engine::ComponentOf<FakePlainView, FakeView> {
public:
    static constexpr std::string_view Name = "FakePlainView";
    std::string viewName;
    std::string_view TypeName() const override { return viewName; }
};

class FakeTopView final : public Engine::ComponentOf<FakeTopView, FakeView>, public ITopView {
public:
    static constexpr std::string_view Name = ITopView::Name;

    void SetLevelLabel(int levelNumber) override;
    void DisplayForStep1() override { Record("DisplayForStep1"); }
    void DisplayForStep1Vexo() override { Record("DisplayForStep1Vexo"); }
    void DisplayForStep2(const std::string& theme) override { Record("DisplayForStep2", theme); }
    Task<void> ShowHint(bool isVexo, bool isLoop, CancellationToken token) override;
    Task<void> ShootConfettis(CancellationToken token) override;
    Task<void> OnDefinitionAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                 CancellationToken parentToken) override;
    Task<void> OnLetterAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                             CancellationToken parentToken) override;
    Task<void> OnBombAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                           CancellationToken parentToken) override;

private:
    Task<void> OnBonus(std::string_view operation, BonusType bonus, int amount, bool interactable,
                       bool isUnlimited, CancellationToken token);
};

// Its control buttons answer Button actions: 0 submit and 1 skip (OnSubmit), 2 cancel.
class FakeKeyboardView final : public Engine::ComponentOf<FakeKeyboardView, FakeView>, public IKeyboardView {
public:
    static constexpr std::string_view Name = IKeyboardView::Name;

    std::set<std::string> disabled;
    std::set<std::string> blownUp;

    void SetControlButtonsVisible(bool visible) override;
    void SetSubmitButtonVisible(bool visible) override;
    Task<std::string> OnKeyDownAsync(CancellationToken token) override;
    Task<void> OnCancelAsync(CancellationToken token) override;
    Task<int> OnSubmit(CancellationToken token) override;
    Task<void> SetToIdle(CancellationToken token) override;
    Task<void> ShowAnswer(std::string userAnswer, std::string correctAnswer,
                          CancellationToken token) override;
    Task<void> SetDisabled(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetBlownUpWithoutAnimation(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetBlownUp(std::vector<std::string> symbols, CancellationToken token) override;
};

class FakeQuestionView final : public Engine::ComponentOf<FakeQuestionView, FakeView>, public IQuestionView {
public:
    static constexpr std::string_view Name = IQuestionView::Name;

    void Init() override;
    void SetQuestion(const Question& question) override { Record("SetQuestion", question.QuestionText); }
    void ShowAnswer(const Question& question) override { Record("ShowAnswer", question.Response); }
};

class FakeNoMoreQuestionsPopupView final : public Engine::ComponentOf<FakeNoMoreQuestionsPopupView, FakeView>,
                                           public INoMoreQuestionsPopupView {
public:
    static constexpr std::string_view Name = INoMoreQuestionsPopupView::Name;

    // Buttons: 0 buy questions, 1 finishing move, 2 watch a video.
    Task<void> AddQuestionsAsync(CancellationToken token) override;
    Task<void> VexoerAsync(CancellationToken token) override;
    Task<void> WatchAdsAsync(CancellationToken token) override;

private:
    Task<void> Button(int index, CancellationToken token);
};

// The host's bubble and the error popup: their texts go to the player's logs.
template <class TContract>
class FakeSingleButtonView final : public Engine::ComponentOf<FakeSingleButtonView<TContract>, FakeView>,
                                   public TContract {
public:
    static constexpr std::string_view Name = TContract::Name;

    void SetText(const std::string& text) override;
    Task<void> OnOK(CancellationToken token) override;
};
using FakeHostSpeechPopupView = FakeSingleButtonView<IHostSpeechPopupView>;
using FakeErrorsPopupView = FakeSingleButtonView<IErrorsPopupView>;

// The spawner seen by the game: a fake view for each view class by name, made at once,
// initialised, recorded, and destroyed when given back.
class FakeSpawner final : public ISpawner {
public:
    explicit FakeSpawner(ScriptedPlayer& player) : player_(player) {}

    // Makes views of `name` with `make` instead of the plain fake.
    void Register(std::string name, std::function<std::shared_ptr<FakeView>()> make);

    Task<void> InitPoolAsync(std::vector<std::pair<std::string, int>>, std::function<void(float)>) override {
        return Task<void>::CompletedTask();
    }
    Task<Engine::Ref<Engine::Component>> SpawnCoreAsync(SpawnRequest request) override;
    Engine::Ref<Engine::Component> SpawnCore(SpawnRequest request) override;
    Task<void> ReturnCoreAsync(Engine::Ref<Engine::Component> component) override;

    // Views spawned and not yet given back, by class name.
    int Live(std::string_view name) const;

private:
    ScriptedPlayer& player_;
    std::map<std::string, std::function<std::shared_ptr<FakeView>()>, std::less<>> factories_;
    std::vector<std::shared_ptr<Engine::SceneObject>> objects_;
};

// Texts from the shipped French language file; every key asked is noted.
class RecordingLocalization final : public ILocalizationService {
public:
    RecordingLocalization();
    Task<void> SetLanguageAsync(SystemLanguage) override { return Task<void>::CompletedTask(); }
    bool HasText(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;

    mutable std::vector<std::string> keys;

private:
    std::shared_ptr<ILocalizationService> texts_;
};

// Plays nothing; notes every sound played, stopped and paused ("play X", "stop X", "pause X",
// "resume X").
class RecordingSoundSystem final : public ISoundSystem {
public:
    std::vector<std::string> calls;
    std::set<std::string> playing;

    Task<void> InitAsync(std::string, std::string) override { return Task<void>::CompletedTask(); }
    void SwitchMusic(bool) override {}
    void SwitchSound(bool) override {}
    void PlayClick() override { calls.push_back("play click"); }
    void Play(const std::string& key, bool) override;
    bool IsPlaying(const std::string& key) override { return playing.count(key) > 0; }
    void StopAll() override { playing.clear(); }
    void Stop(const std::string& key) override;
    DisposableAction MuteScope() override { return {}; }
    DisposableAction MuteSoundsScope() override { return {}; }
    std::optional<DisposableAction> PauseScope(const std::string& key) override;

    int Count(std::string_view call) const;
};

// Ads that the test allows or not.
class ScriptedAds final : public IAdsSystem {
public:
    bool allowInterstitial = true;
    bool allowRewarded = true;

    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    bool DoesScenarioAllowInterstitial() override { return allowInterstitial; }
    bool DoesScenarioAllowRewarded(AdScenarioType) override { return allowRewarded; }
};

// One question per letter: the letter's own when one was given, else "Question <letter>".
class ScriptedQuestions final : public IQuestionsProvider {
public:
    std::map<std::string, Question, std::less<>> questions;

    Task<> InitAsync() override { return {}; }
    void Update(const QuestionList&) override {}
    const QuestionList& GetAll() const override { return all_; }
    std::shared_ptr<Question> Get(std::string_view letter) const override;

private:
    QuestionList all_;
};

// The headless player of gameplay tests: the game's services over a virtual clock, a seeded
// generator and preferences in a temporary folder; views are scripted fakes that answer their
// waits from a script of (seconds since the player started, action). An action is given, in
// script order, to the first wait of its kind once its time has come; until one is waiting it
// holds back the actions after it. Animations last AnimationSeconds.
class ScriptedPlayer {
public:
    struct Options {
        std::uint32_t seed = 1234;
        double animationSeconds = 0.1;
        int questions = 10;
        int bonuses = 2;  // of each kind
        bool tutorials = true;
    };

    ScriptedPlayer();
    explicit ScriptedPlayer(Options options);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // --- the script ---
    void At(double seconds, PlayerAction action);
    // Seconds since the player started, in frame time.
    double Now() const;
    bool ScriptDone() const { return script_.empty(); }

    // --- the clock ---
    VirtualTime& Time() { return time_; }
    void Frames(int count) { time_.Frames(count); }
    void Advance(double seconds) { time_.Advance(seconds); }
    // Runs frames until the task is done or `maxSeconds` passed; answers whether it is done.
    template <class T>
    bool Run(const Task<T>& task, double maxSeconds = 120.0) {
        return time_.RunUntil([&] { return task.IsCompleted(); },
                              static_cast<int>(maxSeconds / VirtualTime::FrameSeconds) + 1);
    }

    // --- the level ---
    // A step-1 level of that number over a grid of these words (horizontal, one per line),
    // with the normal step states; the grid, the runtime grid and the level are shared.
    void StartLevel(int levelNumber, const std::vector<std::string>& words);
    // The level's top bar, spawned once.
    ViewHandle<ITopView> TopView();
    LevelSharedData& Level();
    GameState& State();
    AppConfig& Catalogue() { return *appConfig_; }

    // --- what happened ---
    // Every view call, in order.
    std::vector<std::string> calls;
    // Every text the host said, in order.
    std::vector<std::string> hostLines;
    std::vector<std::string> errorTexts;
    int Count(std::string_view callPrefix) const;
    FakeSpawner& Spawner() { return *spawner_; }
    RecordingSoundSystem& Sound() { return *sound_; }
    RecordingLocalization& Localization() { return *localization_; }
    ScriptedQuestions& Questions() { return *questions_; }
    AttributionAnalytics& Analytics() { return *analytics_; }
    ScriptedAds& Ads() { return *ads_; }
    FakeKeyboardView* Keyboard() const { return keyboard_; }

    // --- for the fakes ---
    double AnimationSeconds() const { return options_.animationSeconds; }
    Task<PlayerAction> Wait(PlayerAction::Kind kind, std::string_view view, BonusType bonus,
                            std::vector<int> buttons, CancellationToken token);
    void NoteKeyboard(FakeKeyboardView* keyboard) { keyboard_ = keyboard; }

private:
    struct PendingWait {
        PlayerAction::Kind kind;
        std::string view;
        BonusType bonus;
        std::vector<int> buttons;  // the button indexes it answers
        TaskCompletionSource<PlayerAction> answer;
        bool open = true;
    };
    struct Step {
        double at;
        PlayerAction action;
    };

    void Deliver();
    static bool Matches(const PendingWait& wait, const PlayerAction& action);
    static Task<void> Pump(ScriptedPlayer* player, CancellationToken token);

    Options options_;
    TempFolder folder_;
    VirtualTime time_;
    double start_ = 0.0;
    std::shared_ptr<FakeSpawner> spawner_;
    std::shared_ptr<RecordingLocalization> localization_;
    std::shared_ptr<RecordingSoundSystem> sound_;
    std::shared_ptr<ScriptedQuestions> questions_;
    std::shared_ptr<AttributionAnalytics> analytics_;
    std::shared_ptr<ScriptedAds> ads_ = std::make_shared<ScriptedAds>();
    std::shared_ptr<FakeConfigProvider> configs_;
    std::shared_ptr<AppConfig> appConfig_;
    std::deque<Step> script_;
    std::vector<std::shared_ptr<PendingWait>> waits_;
    ViewHandle<ITopView> topView_;
    FakeKeyboardView* keyboard_ = nullptr;
    CancellationSource pump_;
};

}  // namespace Vexo::Testing
