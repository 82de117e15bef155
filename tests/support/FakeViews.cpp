/*
 * Plays the game's views without drawing: setters log a line, animations become a delay, and user
 * input becomes a wait on the scripted player. The helpers of the base class do this work through
 * the player pointer, which must be set before the first call. A wait is passed on with the view's
 * type name and its button indices, so the indices below are a contract with the scripts and must
 * not be renumbered on one side alone. Some views also keep state, such as disabled keys or turned
 * letters.
 */
#include "support/FakeViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "engine/text/Utf.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo::Testing {
namespace {

// Joins with commas and no spaces: {"A", "B"} gives "A,B" and an empty list gives "". The comma
// depends on the text so far, so an empty first item leaves no leading comma.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

}  // namespace

// Builds the line as type, dot, operation and arguments in brackets, so SetLevelLabel with 5 ends
// in ".SetLevelLabel(5)". Tests that compare these lines depend on the exact separators used by
// the callers.
void FakeView::Record(std::string_view operation, std::string_view arguments) const {
    player->calls.push_back(fmt::format("{0}.{1}({2})", TypeName(), operation, arguments));
}

// The length comes from the player, so one setting there governs the fake animations of these
// views.
Task<void> FakeView::Animate(CancellationToken token) const {
    return Async::Delay(player->AnimationSeconds(), std::move(token));
}

// Waits for one given button and drops the resulting action, for callers to whom the press itself
// is the whole answer.
Task<void> FakeView::Press(int index, CancellationToken token) const {
    const auto click = Wait(PlayerAction::Kind::Button, BonusType::None, {index}, token);
    co_await click;
}

// Adds the view's own type name to the request, which tells apart equal button indices on
// different views.
Task<PlayerAction> FakeView::Wait(PlayerAction::Kind kind, BonusType bonus, std::vector<int> buttons,
                                  CancellationToken token) const {
    return player->Wait(kind, TypeName(), bonus, std::move(buttons), std::move(token));
}

void FakeTopView::SetLevelLabel(int levelNumber) {
    Record("SetLevelLabel", ToText(levelNumber));
}

Task<void> FakeTopView::ShowHint(bool isVexo, bool isLoop, CancellationToken token) {
    Record("ShowHint", ToText(isVexo) + "," + ToText(isLoop));
    // Tied to the token and not to the animation time: a hint has no end of its own.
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

// Shared by the three bonus buttons, which differ in the logged operation and the bonus type they
// wait for.
Task<void> FakeTopView::OnBonus(std::string_view operation, BonusType bonus, int amount, bool interactable,
                                bool isUnlimited, CancellationToken token) {
    Record(operation, fmt::format("{0},{1},{2}", amount, ToText(interactable), ToText(isUnlimited)));
    // A disabled button never asks the player, so a script cannot tap it; the task then depends on
    // the token alone.
    if (!interactable) {
        co_await CancellationOf(token);
        co_return;
    }
    // An offered button ends quietly when its token is cancelled.
    const auto tap = Wait(PlayerAction::Kind::Bonus, bonus, {}, token);
    // The action is dropped and a cancellation is swallowed, so the task ends normally after a tap
    // and after a cancel alike. A caller must look at its token to tell the two apart.
    const auto done = AsVoidTask(tap);
    co_await Async::SuppressCancellationThrow(done);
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
    // Cancel is button 2, because 0 and 1 belong to OnSubmit on the same view.
    const auto button = Wait(PlayerAction::Kind::Button, BonusType::None, {2}, token);
    co_await button;
}

// Waits for either of two buttons at once and answers the index that was pressed, 0 or 1.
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

// Adds to the disabled keys and takes none away. The set changes before the delay starts, so a
// cancelled animation still leaves the keys disabled.
Task<void> FakeKeyboardView::SetDisabled(std::vector<std::string> symbols, CancellationToken token) {
    Record("SetDisabled", Join(symbols));
    disabled.insert(symbols.begin(), symbols.end());
    return Animate(std::move(token));
}

Task<void> FakeKeyboardView::SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) {
    Record("SetDisabledAllExcept", Join(symbols));
    // With symbols {"A", "E"} the other 24 letters are disabled. The match is exact, so a
    // lower-case "a" does not spare "A", and a spared key that was disabled before stays disabled.
    for (char c = 'A'; c <= 'Z'; ++c)
        if (std::find(symbols.begin(), symbols.end(), std::string(1, c)) == symbols.end())
            disabled.insert(std::string(1, c));
    return Animate(std::move(token));
}

// Changes the same set as SetBlownUp but finishes at once, without the animation delay.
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

// Writes into the width that shown already has and never resizes it. Shorter text is padded with
// blanks and longer text is cut: with five places, "CAT" becomes "CAT" and two blanks. A zero
// character also becomes a blank, and one outside ASCII becomes '?', which keeps one char for each
// place.
void FakeEnterWordView::Show(const std::u16string& text) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char16_t c = i < text.size() ? text[i] : u'\0';
        shown[i] = c == u'\0' ? ' ' : static_cast<char>(c < 0x80 ? c : '?');
    }
}

Task<void> FakeEnterWordView::InitAsync(std::vector<char16_t> unlockedLetters) {
    // The size must be set before Show, which fills just the places that exist. The letters C,
    // zero, T give "C T".
    shown.assign(unlockedLetters.size(), ' ');
    Show(std::u16string(unlockedLetters.begin(), unlockedLetters.end()));
    Record("InitAsync", shown);
    return Task<void>::CompletedTask();
}

void FakeEnterWordView::SetText(std::u16string text) {
    Show(text);
    // Logs the text as fitted by Show, not the argument, so padding, cuts and '?' appear in the
    // log.
    Record("SetText", shown);
}

void FakeEnterWordView::SparkleLetter(int index) {
    Record("SparkleLetter", ToText(index));
}

Task<void> FakeEnterWordView::AnimateLetter(int index) {
    Record("AnimateLetter", ToText(index));
    // The operation takes no token, so an empty one is passed and the caller cannot cut the delay
    // short.
    return Animate({});
}

Task<void> FakeEnterWordView::AnimateCorrect() {
    Record("AnimateCorrect");
    return Animate({});
}

Task<void> FakeEnterWordView::AnimateSkip() {
    Record("AnimateSkip");
    return Animate({});
}

Task<void> FakeEnterWordView::ShowDefinition(std::string description) {
    Record("ShowDefinition", description);
    // An empty description is still logged but takes no animation time.
    if (description.empty()) return Task<void>::CompletedTask();
    return Animate({});
}

namespace {

// Keeps a place for a null word: the word CAT followed by a null gives "CAT,null".
std::string WordsText(const std::vector<std::shared_ptr<GridWord>>& words) {
    std::vector<std::string> texts;
    for (const auto& word : words) texts.push_back(word ? Engine::Utf16ToUtf8(word->Word()) : "null");
    return Join(texts);
}

}  // namespace

void FakeGridView::UpdateView(bool withLetterSound) {
    Record("UpdateView", ToText(withLetterSound));
}

Task<void> FakeGridView::UpdateViewForLetterGuessed(CancellationToken token) {
    Record("UpdateViewForLetterGuessed");
    return Animate(std::move(token));
}

void FakeGridView::HighlightWords(std::vector<std::u16string> words) {
    std::vector<std::string> texts;
    for (const auto& word : words) texts.push_back(Engine::Utf16ToUtf8(word));
    Record("HighlightWords", Join(texts));
}

// Turns a scripted swipe, given as the word's text, into the matching word of the level's grid. A
// swipe that matches nothing does not end the call: it is logged and the next one is awaited. Null
// is answered when the loop finds the token cancelled.
Task<std::shared_ptr<GridWord>> FakeGridView::OnSwipeAsync(
    std::function<bool(const std::shared_ptr<GridWord>&)> predicate, CancellationToken token) {
    Record("OnSwipeAsync");
    while (!token.IsCancellationRequested()) {
        const auto swipe = Wait(PlayerAction::Kind::Swipe, BonusType::None, {}, token);
        const PlayerAction action = co_await swipe;
        // Read again after each swipe, since the grid in play may have changed while the player
        // was waiting.
        const auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
        if (!grid) continue;
        const std::u16string text = Engine::Utf8ToUtf16(action.key);
        for (const auto& word : grid->Source()->Words()) {
            // Both the text and the predicate must agree; an empty predicate accepts each word. If
            // two words share a text, the first one accepted wins.
            if (word->Word() == text && (!predicate || predicate(word))) co_return word;
        }
        Record("OnSwipeAsync", "(locked cell)");
    }
    co_return nullptr;
}

Task<void> FakeGridView::OnVexoAsync(CancellationToken token) {
    Record("OnVexoAsync");
    const auto click = Wait(PlayerAction::Kind::Button, BonusType::None, {0}, token);
    co_await click;
}

Task<void> FakeGridView::HideVexoButton(CancellationToken token) {
    Record("HideVexoButton");
    return Animate(std::move(token));
}

Task<void> FakeGridView::AnimateShowGrid(CancellationToken token) {
    Record("AnimateShowGrid");
    return Animate(std::move(token));
}

// The letters are unlocked before the delay begins, so they stay in the grid even if the token
// cancels the animation. Without a current grid the call just logs and waits.
Task<void> FakeGridView::AnimateCrosswordForStep2(std::vector<std::string> unlockedLetters,
                                                  CancellationToken token) {
    Record("AnimateCrosswordForStep2", Join(unlockedLetters));
    // As the real grid, the reveal writes the chosen letters into the grid in play.
    if (const auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid)
        for (const auto& letter : unlockedLetters) grid->UnlockLetter(Engine::Utf8ToUtf16(letter));
    return Animate(std::move(token));
}

Task<void> FakeGridView::AnimateWords(std::vector<std::shared_ptr<GridWord>> gridWords,
                                      CancellationToken token) {
    Record("AnimateWords", WordsText(gridWords));
    return Animate(std::move(token));
}

// The single word goes through WordsText, so clearing the grid with nothing preserved is logged as
// "null".
Task<void> FakeGridView::AnimateClearGrid(std::shared_ptr<GridWord> preservedWord) {
    Record("AnimateClearGrid", WordsText({preservedWord}));
    return Animate({});
}

Task<void> FakeGridView::AnimatePopulateGrid(std::shared_ptr<GridWord> preservedWord, bool filled) {
    Record("AnimatePopulateGrid", WordsText({preservedWord}) + "," + ToText(filled));
    return Animate({});
}

void FakeGridView::UnlockAnimatedLetterByBonus(int letterIndex, std::string letter) {
    Record("UnlockAnimatedLetterByBonus", ToText(letterIndex) + "," + letter);
}

void FakeGridView::PlaySparkleLetter(int column, int line) {
    Record("PlaySparkleLetter", ToText(column) + "," + ToText(line));
}

Task<void> FakeGridView::AnimateHint(bool isLoop, std::vector<std::shared_ptr<GridWord>> gridWords,
                                     CancellationToken token) {
    Record("AnimateHint", ToText(isLoop) + "," + WordsText(gridWords));
    return CancellationOf(token);
}

// The word function is not called, so this overload logs the loop flag alone, while the other one
// also logs the words.
Task<void> FakeGridView::AnimateHint(bool isLoop, std::function<std::shared_ptr<GridWord>()>,
                                     CancellationToken token) {
    Record("AnimateHint", ToText(isLoop));
    return CancellationOf(token);
}

// Button 0 accepts and button 1 cancels on this popup.
Task<void> FakeVexoButtonPopupView::Button(int index, CancellationToken token) {
    const auto click = Wait(PlayerAction::Kind::Button, BonusType::None, {index}, token);
    co_await click;
}

Task<void> FakeVexoButtonPopupView::OnVexo(CancellationToken token) {
    Record("OnVexo");
    return Button(0, std::move(token));
}

Task<void> FakeVexoButtonPopupView::OnCancel(CancellationToken token) {
    Record("OnCancel");
    return Button(1, std::move(token));
}

// Showing does not finish with the slide: after the delay the task is held on the token, so a
// caller that awaits it waits until it cancels. The token is copied into Animate because it is
// needed again for that hold.
Task<void> FakeVexoButtonPopupView::Show(CancellationToken token) {
    Record("Show");
    const auto slide = Animate(token);
    co_await slide;
    const auto held = CancellationOf(token);
    co_await held;
}

Task<void> FakeVexoButtonPopupView::Hide(CancellationToken token) {
    Record("Hide");
    return Animate(std::move(token));
}

// The spawner calls Init right after creating the view, so a question placed in the shared data
// beforehand is taken over here. Without one the view keeps its state.
void FakeQuestionView::Init() {
    View::Init();
    const auto shared = SharedData::Get<SharedQuestionData>();
    if (shared->question) SetQuestion(*shared->question);
}

// The three choices of this popup are buttons 0, 1 and 2 in the order of the methods here.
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

// Close is 0, buy is 1 and ads is 2 on this view.
Task<void> FakeShopPurchaseView::OnCloseAsync(CancellationToken token) {
    return Press(0, std::move(token));
}

Task<void> FakeShopPurchaseView::OnBuyAsync(CancellationToken token) {
    return Press(1, std::move(token));
}

Task<void> FakeShopPurchaseView::OnAdsAsync(CancellationToken token) {
    return Press(2, std::move(token));
}

void FakeShopPurchaseView::DisplayLoading(bool shown) {
    Record("DisplayLoading", shown ? "True" : "False");
}

// Logs three parts separated by a comma and a space. A missing item is "-", and an unset online
// state is "none", distinct from "offline". No item, an unset state and a scenario type of value 2
// give "-, none, 2".
void FakeShopPurchaseView::DisplayItem(std::shared_ptr<IPurchasable> item, AdScenarioType adScenarioType,
                                       std::optional<bool> isOnline) {
    const std::string online = !isOnline ? "none" : (*isOnline ? "online" : "offline");
    Record("DisplayItem", (item ? item->Id() : std::string("-")) + ", " + online + ", " +
                              std::to_string(static_cast<int>(adScenarioType)));
}

// Buy is 0 and close is 1, the reverse of the shop purchase view, so a script cannot share indices
// between them.
Task<void> FakePromoPackView::OnBuyAsync(CancellationToken token) {
    return Press(0, std::move(token));
}

Task<void> FakePromoPackView::OnCloseAsync(CancellationToken token) {
    return Press(1, std::move(token));
}

// Watching is 0, cancelling 1 and continuing 2.
Task<void> FakePromoStep1View::OnWatchAds(CancellationToken token) {
    return Press(0, std::move(token));
}

Task<void> FakePromoStep1View::OnCancel(CancellationToken token) {
    return Press(1, std::move(token));
}

Task<void> FakePromoStep1View::OnContinue(CancellationToken token) {
    return Press(2, std::move(token));
}

void FakePromoStep1View::SetState(bool isWatched) {
    Record("SetState", isWatched ? "True" : "False");
}

void FakeLetterSelectView::InitButtons(std::vector<std::string> letters) {
    // Replaces the whole set, so letters turned in an earlier round do not carry over.
    buttons = LetterSelectButtons(letters, letters.size());
    Record("InitButtons", Join(buttons.Letters()));
}

// Takes a letter from the script and turns the first button that still shows it face down. With E,
// E, T and index 0 already turned, the key E picks index 1. A letter with no such button is logged
// and the next key is awaited, so a wrong script shows up in the log instead of returning a bad
// letter.
Task<std::string> FakeLetterSelectView::OnLetterSelected(CancellationToken token) {
    Record("OnLetterSelected");
    while (true) {
        const auto key = Wait(PlayerAction::Kind::Key, BonusType::None, {}, token);
        const PlayerAction action = co_await key;
        for (std::size_t i = 0; i < buttons.ButtonCount(); ++i) {
            // The size check comes before the lookup, so a button without a letter is skipped and
            // not read out of range.
            if (buttons.IsTurned(i) || i >= buttons.Letters().size() || buttons.Letters()[i] != action.key)
                continue;
            co_return *buttons.Turn(i);
        }
        Record("OnLetterSelected", "(no face-down " + action.key + ")");
    }
}

// Nothing is turned until button 0 is pressed. The answer lists the letters that TurnRandom really
// turned, not the number asked for.
Task<std::vector<std::string>> FakeLetterSelectView::OnRandomAsync(int neededCount, CancellationToken token) {
    Record("OnRandomAsync", ToText(neededCount));
    const auto click = Press(0, token);
    co_await click;
    std::vector<std::string> letters;
    for (const auto& turned : buttons.TurnRandom(neededCount)) letters.push_back(turned.letter);
    co_return letters;
}

void FakeLetterSelectView::SetSkipNextDisable(bool skip) {
    skipNextDisable = skip;
    Record("SetSkipNextDisable", ToText(skip));
}

void FakeStep2TimeoutView::SetTextState(bool watchVideo) {
    Record("SetTextState", ToText(watchVideo));
}

void FakeStep2TimeoutView::UpdateView() {
    // Logs the button text worked out by the view, so a test can check the wording that results
    // from its state.
    Record("UpdateView", WatchVideoButtonText());
}

// Here the indices do not follow the order of the methods: cancel is 0, watching is 1 and
// continuing is 2. The log line marks the moment the game starts to wait, not the press.
Task<void> FakeStep2TimeoutView::OnWatchVideoAsync(CancellationToken token) {
    Record("OnWatchVideoAsync");
    return Press(1, std::move(token));
}

Task<void> FakeStep2TimeoutView::OnCancelAsync(CancellationToken token) {
    Record("OnCancelAsync");
    return Press(0, std::move(token));
}

Task<void> FakeStep2TimeoutView::OnContinueAsync(CancellationToken token) {
    Record("OnContinueAsync");
    return Press(2, std::move(token));
}

// One body serves two popups. The contract decides at compile time which of the player's lists
// gets the text: host speech goes to hostLines, the errors popup to errorTexts.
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
    // Waits for the Ok kind without an index, as the view has a single button.
    const auto ok = this->Wait(PlayerAction::Kind::Ok, BonusType::None, {}, token);
    co_await ok;
}

void FakeLevelEndView::SetButtons(bool isDefeat) {
    Record("SetButtons", isDefeat ? "defeat" : "victory");
}

void FakeLevelEndView::ShowTitle(int levelNumber) {
    Record("ShowTitle", fmt::format("{}", levelNumber));
}

void FakeLevelEndView::ShowStars(int stars) {
    Record("ShowStars", fmt::format("{}", stars));
}

void FakeLevelEndView::ShowDescription(int percent, int score, bool vexo) {
    // The bool is printed by fmt in lower case, so 80, 1200 and true give "80, 1200, true", unlike
    // the "True" that SetState logs.
    Record("ShowDescription", fmt::format("{}, {}, {}", percent, score, vexo));
}

void FakeLevelEndView::UpdateView(CancellationToken) {
    Record("UpdateView");
}

Task<void> FakeLevelEndView::OnReplay(CancellationToken token) {
    return Press(0, std::move(token));
}

// Needs no press: the screen closes by itself after the animation time. The other choices are
// buttons 0, 2 and 3.
Task<void> FakeLevelEndView::OnClose(CancellationToken token) {
    return Animate(std::move(token));
}

Task<void> FakeLevelEndView::OnHelp(CancellationToken token) {
    return Press(2, std::move(token));
}

Task<void> FakeLevelEndView::OnFacebookConnect(CancellationToken token) {
    return Press(3, std::move(token));
}

void FakeFadeToWhiteView::SetDuration(float seconds) {
    // Two fixed decimals keep the line stable: 0.5 is logged as "0.50".
    Record("SetDuration", fmt::format("{:.2f}", seconds));
}

void FakeRulesPopupView::ShowWithMode(SlidesShowMode mode) {
    // The enum value is the index, so these names must keep the order and number of the
    // SlidesShowMode values.
    static constexpr std::string_view Modes[] = {"All", "Step1", "Step2"};
    Record("ShowWithMode", Modes[static_cast<int>(mode)]);
}

// Goes back by itself after the animation time, without asking the player.
Task<void> FakeRulesPopupView::BackAsync(CancellationToken token) {
    return Animate(std::move(token));
}

Task<void> FakeRulesPopupView::WaitForLastSlide(CancellationToken token) {
    // The condition is never true, so the last slide is never reached and the wait can end through
    // the token alone. A caller that waits for either this or BackAsync therefore sees BackAsync
    // finish.
    return Async::WaitUntil([] { return false; }, std::move(token));
}

// Waits for button 0 and then answers 0, the one result this fake can give.
Task<int> FakeGameOverPopupView::BackAsync(CancellationToken token) {
    Record("BackAsync");
    const auto press = Wait(PlayerAction::Kind::Button, BonusType::None, {0}, token);
    co_await press;
    co_return 0;
}

template <class TContract>
void FakeSingleButtonView<TContract>::SetSkipNextDisable(bool skip) {
    this->Record("SetSkipNextDisable", skip ? "true" : "false");
}

// The member bodies live in this source file, so other sources can link to them just for the
// contracts instantiated here. These lines must stay below the last member definition, and a new
// contract needs its own line.
template class FakeSingleButtonView<IHostSpeechPopupView>;
template class FakeSingleButtonView<IErrorsPopupView>;

}  // namespace Vexo::Testing
