#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/ITopView.h"
#include "support/FakeSpawner.h"
#include "support/FakeViews.h"
#include "support/PlayerAction.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRouter.h"
#include "support/RecordingServices.h"
#include "support/ScriptedShopService.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
class GameState;
struct LevelSharedData;
class AppConfig;
}  // namespace Vexo

namespace Vexo::Testing {

// The headless player of gameplay tests: the game's services over a virtual clock, a seeded
// generator and preferences in a temporary folder; views are scripted fakes that answer their
// waits from a script of (seconds since the player started, action). An action is given, in
// script order, to the first wait of its kind once its time has come; until one is waiting it
// holds back the actions after it. Animations last AnimationSeconds.
class ScriptedPlayer {
    // Declared first, so gone last: once every coroutine of the test has been cancelled, no
    // service of this player stays registered for a later test to find.
    struct ServicesReset {
        ~ServicesReset();
    } servicesReset_;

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
    // One key per character of the text, from that time on.
    void Type(double seconds, std::string_view text);
    // The action `pause` seconds after the action before it in the script was taken (after the
    // player's start for the first): a script of whole levels without knowing their timings.
    void Later(double pause, PlayerAction action);
    void TypeLater(double pause, std::string_view text);
    void Submit(double seconds) { At(seconds, PlayerAction::Button(0, "KeyboardView")); }
    void Skip(double seconds) { At(seconds, PlayerAction::Button(1, "KeyboardView")); }
    // The finishing-move offer: its button, or a tap beside it.
    void TakeVexoOffer(double seconds) { At(seconds, PlayerAction::Button(0, "VexoButtonPopupView")); }
    void TapBesideVexoOffer(double seconds) { At(seconds, PlayerAction::Button(1, "VexoButtonPopupView")); }
    // The step-2 letter picker: turns the first face-down button carrying the letter, or
    // presses the random button.
    void TurnLetter(double seconds, std::string letter) {
        PlayerAction action = PlayerAction::Key(std::move(letter));
        action.view = "LetterSelectView";
        At(seconds, std::move(action));
    }
    void PressRandomLetters(double seconds) { At(seconds, PlayerAction::Button(0, "LetterSelectView")); }
    // The extra-time offer: watch the video and continue after it, or cancel.
    void TakeExtraTimeOffer(double seconds) {
        At(seconds, PlayerAction::Button(1, "Step2TimeoutView"));
        At(seconds, PlayerAction::Button(2, "Step2TimeoutView"));
    }
    void RefuseExtraTimeOffer(double seconds) { At(seconds, PlayerAction::Button(0, "Step2TimeoutView")); }
    // Seconds since the player started, in frame time.
    double Now() const;
    bool ScriptDone() const { return script_.empty(); }
    // Whether a view (of that class, when named) waits for an action of the kind now.
    bool IsWaiting(PlayerAction::Kind kind, std::string_view view = {}) const;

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
    // The shipped level of that number, on its first grid, with the step states the game
    // resolves for it (tutorials on levels 1 to 5 while they are switched on).
    void StartShippedLevel(int levelNumber);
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
    RecordingAnalytics& Analytics() { return *analytics_; }
    ScriptedAds& Ads() { return *ads_; }
    RecordingRouter& Router() { return *router_; }
    ScriptedShopService& Store() { return *shop_; }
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
        bool afterPrevious = false;  // `at` counts from the previous action's delivery
    };

    void Deliver();
    static bool Matches(const PendingWait& wait, const PlayerAction& action);
    static Task<void> Pump(ScriptedPlayer* player, CancellationToken token);

    Options options_;
    TempFolder folder_;
    VirtualTime time_;
    double start_ = 0.0;
    double lastDelivered_ = 0.0;  // seconds since the start
    std::shared_ptr<FakeSpawner> spawner_;
    std::shared_ptr<RecordingLocalization> localization_;
    std::shared_ptr<RecordingSoundSystem> sound_;
    std::shared_ptr<ScriptedQuestions> questions_;
    std::shared_ptr<RecordingAnalytics> analytics_;
    std::shared_ptr<ScriptedAds> ads_ = std::make_shared<ScriptedAds>();
    std::shared_ptr<RecordingRouter> router_ = std::make_shared<RecordingRouter>();
    std::shared_ptr<ScriptedShopService> shop_ = std::make_shared<ScriptedShopService>();
    std::shared_ptr<AppConfig> appConfig_;
    std::deque<Step> script_;
    std::vector<std::shared_ptr<PendingWait>> waits_;
    ViewHandle<ITopView> topView_;
    FakeKeyboardView* keyboard_ = nullptr;
    CancellationSource pump_;
    bool shippedCatalogue_ = false;
};

}  // namespace Vexo::Testing
