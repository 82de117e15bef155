#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IEnterWordView.h"
#include "game/Gameplay/Views/IErrorsPopupView.h"
#include "game/Gameplay/Views/IFadeToWhiteView.h"
#include "game/Gameplay/Views/IGameOverPopupView.h"
#include "game/Gameplay/Views/IGridView.h"
#include "game/Gameplay/Views/IHostSpeechPopupView.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Gameplay/Views/ILetterSelectView.h"
#include "game/Gameplay/Views/ILevelEndView.h"
#include "game/Gameplay/Views/INoMoreQuestionsPopupView.h"
#include "game/Gameplay/Views/IPromoPackView.h"
#include "game/Gameplay/Views/IPromoStep1View.h"
#include "game/Gameplay/Views/IQuestionView.h"
#include "game/Gameplay/Views/IRulesPopupView.h"
#include "game/Gameplay/Views/IShopPurchaseView.h"
#include "game/Gameplay/Views/IStep2TimeoutView.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Gameplay/Views/IVexoButtonPopupView.h"
#include "game/Gameplay/Views/LetterSelectButtons.h"
#include "game/Models/BonusType.h"
#include "support/PlayerAction.h"

namespace Vexo::Testing {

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
    // Ends at the scripted click of the view's button `index`.
    Task<void> Press(int index, CancellationToken token) const;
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

// The typed word's row: keeps what it shows, so a test can read the row as the player sees it.
class FakeEnterWordView final : public Engine::ComponentOf<FakeEnterWordView, FakeView>,
                                public IEnterWordView {
public:
    static constexpr std::string_view Name = IEnterWordView::Name;

    // One character per cell, ' ' where nothing shows.
    std::string shown;

    Task<void> InitAsync(std::vector<char16_t> unlockedLetters) override;
    void SetText(std::u16string text) override;
    void SparkleLetter(int index) override;
    Task<void> AnimateLetter(int index) override;
    Task<void> AnimateCorrect() override;
    Task<void> AnimateSkip() override;
    Task<void> ShowDefinition(std::string description) override;

private:
    void Show(const std::u16string& text);
};

// The crossword: a swipe picks the first grid word of the swiped text that the wait accepts;
// its finishing-move button answers Button 0.
class FakeGridView final : public Engine::ComponentOf<FakeGridView, FakeView>, public IGridView {
public:
    static constexpr std::string_view Name = IGridView::Name;

    void SetupGrid() override { Record("SetupGrid"); }
    void UpdateView(bool withLetterSound) override;
    Task<void> UpdateViewForLetterGuessed(CancellationToken token) override;
    void HighlightWords(std::vector<std::u16string> words) override;
    void UnHighlight() override { Record("UnHighlight"); }
    Task<std::shared_ptr<GridWord>> OnSwipeAsync(
        std::function<bool(const std::shared_ptr<GridWord>&)> predicate, CancellationToken token) override;
    Task<void> OnVexoAsync(CancellationToken token) override;
    Task<void> HideVexoButton(CancellationToken token) override;
    Task<void> AnimateShowGrid(CancellationToken token) override;
    Task<void> AnimateCrosswordForStep2(std::vector<std::string> unlockedLetters,
                                        CancellationToken token) override;
    Task<void> AnimateWords(std::vector<std::shared_ptr<GridWord>> gridWords,
                            CancellationToken token) override;
    Task<void> AnimateClearGrid(std::shared_ptr<GridWord> preservedWord) override;
    Task<void> AnimatePopulateGrid(std::shared_ptr<GridWord> preservedWord, bool filled) override;
    void UnlockAnimatedLetterByBonus(int letterIndex, std::string letter) override;
    void PlaySparkleLetter(int column, int line) override;
    Task<void> AnimateHint(bool isLoop, std::vector<std::shared_ptr<GridWord>> gridWords,
                           CancellationToken token) override;
    Task<void> AnimateHint(bool isLoop, std::function<std::shared_ptr<GridWord>()> getGridWord,
                           CancellationToken token) override;
};

// The finishing-move offer answers Button actions: 0 the button, 1 a tap beside it.
class FakeVexoButtonPopupView final : public Engine::ComponentOf<FakeVexoButtonPopupView, FakeView>,
                                      public IVexoButtonPopupView {
public:
    static constexpr std::string_view Name = IVexoButtonPopupView::Name;

    Task<void> OnVexo(CancellationToken token) override;
    Task<void> OnCancel(CancellationToken token) override;
    Task<void> Show(CancellationToken token) override;
    Task<void> Hide(CancellationToken token) override;

private:
    Task<void> Button(int index, CancellationToken token);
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

// The step-2 letter picker, one button per letter: a Key action turns the first face-down
// button carrying that letter, Button 0 is the random button.
class FakeLetterSelectView final : public Engine::ComponentOf<FakeLetterSelectView, FakeView>,
                                   public ILetterSelectView {
public:
    static constexpr std::string_view Name = ILetterSelectView::Name;

    LetterSelectButtons buttons;
    bool skipNextDisable = false;

    void InitButtons(std::vector<std::string> letters) override;
    Task<std::string> OnLetterSelected(CancellationToken token) override;
    Task<std::vector<std::string>> OnRandomAsync(int neededCount, CancellationToken token) override;
    void SetSkipNextDisable(bool skip) override;
};

// The extra-time offer answers Button actions: 0 cancel, 1 watch the video, 2 continue.
class FakeStep2TimeoutView final : public Engine::ComponentOf<FakeStep2TimeoutView, FakeView>,
                                   public IStep2TimeoutView {
public:
    static constexpr std::string_view Name = IStep2TimeoutView::Name;

    void SetTextState(bool watchVideo) override;
    void UpdateView() override;
    Task<void> OnWatchVideoAsync(CancellationToken token) override;
    Task<void> OnCancelAsync(CancellationToken token) override;
    Task<void> OnContinueAsync(CancellationToken token) override;
};

// The purchase popup answers Button actions: 0 close, 1 buy, 2 watch the video. What it shows
// is logged as "ShopPurchaseView.DisplayItem(<id>, <none|offline|online>, <scenario>)".
class FakeShopPurchaseView final : public Engine::ComponentOf<FakeShopPurchaseView, FakeView>,
                                   public IShopPurchaseView {
public:
    static constexpr std::string_view Name = IShopPurchaseView::Name;

    Task<void> OnCloseAsync(CancellationToken token) override;
    Task<void> OnBuyAsync(CancellationToken token) override;
    Task<void> OnAdsAsync(CancellationToken token) override;
    void DisplayLoading(bool shown) override;
    void DisplayItem(std::shared_ptr<IPurchasable> item, AdScenarioType adScenarioType,
                     std::optional<bool> isOnline) override;
};

// The promotion pack's offer answers Button actions: 0 buy, 1 close.
class FakePromoPackView final : public Engine::ComponentOf<FakePromoPackView, FakeView>,
                                public IPromoPackView {
public:
    static constexpr std::string_view Name = IPromoPackView::Name;

    Task<void> OnBuyAsync(CancellationToken token) override;
    Task<void> OnCloseAsync(CancellationToken token) override;
};

// The bonus-for-video offer answers Button actions: 0 watch, 1 cancel, 2 continue.
class FakePromoStep1View final : public Engine::ComponentOf<FakePromoStep1View, FakeView>,
                                 public IPromoStep1View {
public:
    static constexpr std::string_view Name = IPromoStep1View::Name;

    Task<void> OnWatchAds(CancellationToken token) override;
    Task<void> OnCancel(CancellationToken token) override;
    Task<void> OnContinue(CancellationToken token) override;
    void SetState(bool isWatched) override;
};

// The host's bubble and the error popup: their texts go to the player's logs.
template <class TContract>
class FakeSingleButtonView final : public Engine::ComponentOf<FakeSingleButtonView<TContract>, FakeView>,
                                   public TContract {
public:
    static constexpr std::string_view Name = TContract::Name;

    void SetText(const std::string& text) override;
    Task<void> OnOK(CancellationToken token) override;
    void SetSkipNextDisable(bool skip) override;
};
using FakeHostSpeechPopupView = FakeSingleButtonView<IHostSpeechPopupView>;

// The level-end popup: the player closes it once its animation has played, unless the script
// presses another of its buttons first (0 replay, 2 rules, 3 sign-in).
class FakeLevelEndView final : public Engine::ComponentOf<FakeLevelEndView, FakeView>, public ILevelEndView {
public:
    static constexpr std::string_view Name = ILevelEndView::Name;

    void SetButtons(bool isDefeat) override;
    void ShowTitle(int levelNumber) override;
    void ShowStars(int stars) override;
    void ShowDescription(int percent, int score, bool vexo) override;
    void UpdateView(CancellationToken token) override;
    Task<void> OnReplay(CancellationToken token) override;
    Task<void> OnClose(CancellationToken token) override;
    Task<void> OnHelp(CancellationToken token) override;
    Task<void> OnFacebookConnect(CancellationToken token) override;
};

// The white fader: notes its duration.
class FakeFadeToWhiteView final : public Engine::ComponentOf<FakeFadeToWhiteView, FakeView>,
                                  public IFadeToWhiteView {
public:
    static constexpr std::string_view Name = IFadeToWhiteView::Name;

    void SetDuration(float seconds) override;
};

// The end-of-game popup: its back button is pressed by the script (button 0).
class FakeGameOverPopupView final : public Engine::ComponentOf<FakeGameOverPopupView, FakeView>,
                                    public IGameOverPopupView {
public:
    static constexpr std::string_view Name = IGameOverPopupView::Name;

    Task<int> BackAsync(CancellationToken token) override;
};
using FakeErrorsPopupView = FakeSingleButtonView<IErrorsPopupView>;

// The rules slideshow: notes its mode; the player leaves it once its animation has played.
class FakeRulesPopupView final : public Engine::ComponentOf<FakeRulesPopupView, FakeView>,
                                 public IRulesPopupView {
public:
    static constexpr std::string_view Name = IRulesPopupView::Name;

    void ShowWithMode(SlidesShowMode mode) override;
    Task<void> BackAsync(CancellationToken token) override;
    Task<void> WaitForLastSlide(CancellationToken token) override;
};

}  // namespace Vexo::Testing
