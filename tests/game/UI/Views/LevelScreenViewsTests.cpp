/*
 * Drives the level's views one by one on a simulated screen and checks their cells, keys, sounds
 * and timings. The usual pattern is to open a wait on a view, send a tap, drag or key press
 * through the harness, then run time until the task ends and read its result; the wait comes first
 * because it is what receives the input. Views take their grid and countdown from shared data,
 * which the level screen has to set up before they are spawned. Sounds are checked by counting
 * entries in the screen's sound log, and those counts add up over a whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyboardInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/LetterSelectView.h"
#include "game/UI/Views/TopView.h"
#include "support/LevelFixtures.h"
#include "support/LevelScreen.h"

namespace Vexo {
namespace {

using Engine::Ref;
using State = KeyboardViewKey::State;
using CellState = IGridViewLetter::CellState;

// Returns the first word whose text matches exactly, or null when the grid has none, so callers
// check the result before using it where the word is not certain.
std::shared_ptr<GridWord> WordOf(const Grid& grid, std::u16string_view text) {
    for (const auto& word : grid.Words())
        if (word->Word() == text) return word;
    return nullptr;
}

// A grid of `lines` horizontal words of `width` letters each, one a line.
std::shared_ptr<Grid> BlockGrid(int width, int lines) {
    std::vector<std::string> words;
    for (int i = 0; i < lines; ++i) {
        std::string word;
        // Each line starts one letter later than the one above: for width 4 the lines are ABCD,
        // BCDE and so on. The remainder keeps the sum within A to Z for larger blocks.
        for (int k = 0; k < width; ++k) word += static_cast<char>('A' + (i + k) % 26);
        words.push_back(word);
    }
    return Testing::WordsGrid(words);
}

// The crossword.

class GridViewTest : public ::testing::Test {
protected:
    // The order of these members matters: they are initialised from top to bottom, and both the
    // view and the grid depend on the screen having been built.
    Testing::LevelScreen screen;
    Ref<GridView> view = screen.SpawnGridView();
    std::shared_ptr<RuntimeGrid> grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
};

TEST_F(GridViewTest, CellsAreLaidOutLineMajorFromTheOneBasedWords) {
    ASSERT_TRUE(view.Get());
    // The cells form one flat list in which the cell at x, y has index x + width * y.
    EXPECT_EQ(view->letters.size(), static_cast<std::size_t>(view->lettersWidth * view->lettersHeight));
    // COEUR runs down from column 6, line 3.
    const auto word = WordOf(*screen.GridInPlay(), u"COEUR");
    ASSERT_TRUE(word);
    for (int k = 0; k < 5; ++k) {
        const auto& cell = view->letters[static_cast<std::size_t>(5 + view->lettersWidth * (2 + k))];
        EXPECT_EQ(cell->Letter(), Engine::Utf16ToUtf8(std::u16string(1, word->Word()[k]))) << k;
        EXPECT_EQ(cell->State(), CellState::Active);
    }
    EXPECT_EQ(view->CellAt(0, 0)->State(), CellState::None) << "no word crosses the corner";
}

TEST_F(GridViewTest, RevealingPlaysOneSoundForHiddenCellsOnlyAndHighlightsSkipShownLetters) {
    grid->UnlockLetter(u"E");
    view->UpdateView(true);
    // One update plays a single sound however many cells it reveals; the letter by letter reveal
    // plays one for each cell.
    EXPECT_EQ(screen.Sounds().Count("play showletter"), 1);
    view->UpdateView(true);
    EXPECT_EQ(screen.Sounds().Count("play showletter"), 1) << "nothing newly shown";

    view->HighlightWords({u"COEUR", u"NOPE"});
    const auto word = WordOf(*screen.GridInPlay(), u"COEUR");
    for (const auto& [position, letter] : word->GetLetters()) {
        const auto state = view->CellAt(position.x, position.y)->State();
        // E was unlocked above, so its cell keeps showing the letter, while C, O, U and R are
        // still hidden and take the highlight.
        EXPECT_EQ(state, letter == u'E' ? CellState::LetterShown : CellState::Highlighted);
    }
    view->UnHighlight();
    // This is the C of COEUR, which was highlighted. Removing the highlight leaves a state of its
    // own and not Active.
    EXPECT_EQ(view->CellAt(5, 2)->State(), CellState::UnHighlighted);
}

TEST_F(GridViewTest, NewLettersAppearOneBy240Milliseconds) {
    grid->UnlockLetter(u"T");
    auto task = view->UpdateViewForLetterGuessed({});
    EXPECT_EQ(screen.Sounds().Count("play showletter"), 1) << "the first at once";
    // Falls short of the 240 milliseconds between letters, so the second one must not have sounded
    // yet.
    screen.Harness().Advance(0.2);
    EXPECT_EQ(screen.Sounds().Count("play showletter"), 1);
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(task, 100));
    int shown = 0;
    for (const auto& cell : view->letters) shown += cell->State() == CellState::LetterShown ? 1 : 0;
    EXPECT_EQ(screen.Sounds().Count("play showletter"), shown);
    // With a single T in the grid there would be no second letter, and the spacing would go
    // untested.
    EXPECT_GT(shown, 1);
}

TEST_F(GridViewTest, ADragOnACellSelectsTheWordOfItsDirection) {
    // The cell at column 4, line 4 is in the horizontal PIED and the vertical DENT.
    GridViewLetter* crossing = view->CellAt(3, 3);
    ASSERT_TRUE(crossing);
    const std::string path = crossing->Owner().Path();
    // The larger part of the drag decides the direction: 120 across against 10 along the other
    // axis picks the horizontal word, and 10 against -120 the vertical one.
    auto across = view->OnSwipeAsync({}, {});
    EXPECT_TRUE(screen.Harness().Drag(path, {120, 10}));
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(across, 10));
    EXPECT_EQ(across.Result()->Word(), u"PIED");

    auto down = view->OnSwipeAsync({}, {});
    EXPECT_TRUE(screen.Harness().Drag(path, {10, -120}));
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(down, 10));
    EXPECT_EQ(down.Result()->Word(), u"DENT");

    // A cell of no word never swipes; the wait goes on.
    CancellationSource waiting;
    auto none = view->OnSwipeAsync({}, waiting.Token());
    // The corner belongs to no word, so it is switched on by hand to give the drag an active cell
    // to land on.
    view->CellAt(0, 0)->Owner().SetActive(true);
    screen.Harness().Drag(view->CellAt(0, 0)->Owner().Path(), {120, 0});
    screen.Harness().Frames(3);
    EXPECT_FALSE(none.IsCompleted());
    waiting.Cancel();
    // A swipe wait ends as canceled, unlike the bonus waits of the top bar, which complete quietly
    // on a cancel.
    EXPECT_TRUE(none.IsCanceled());
}

TEST_F(GridViewTest, TheKeptRowHoldsClonesCentredAndTheBonusLetterStaysInside) {
    const auto word = WordOf(*screen.GridInPlay(), u"COEUR");
    auto clear = view->AnimateClearGrid(word);
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(clear, 60));
    const auto& row = view->AnimatedLetters();
    ASSERT_EQ(row.size(), 5u);
    const float w = row[0].first->Owner().GetRectTransform()->SizeDelta().x;
    for (int i = 0; i < 5; ++i) {
        const auto at =
            row[static_cast<std::size_t>(i)].first->Owner().GetRectTransform()->AnchoredPosition();
        // The middle clone, index 2, sits at zero and the others one cell width apart. With a
        // width of 100 the five positions are -200, -100, 0, 100 and 200.
        EXPECT_NEAR(at.x, w * static_cast<float>(i - 2), 0.01f) << i;
    }
    // The row has indices 0 to 4, so 5 and -1 are the nearest ones outside it and must be
    // harmless. Index 1 is the O of COEUR.
    view->UnlockAnimatedLetterByBonus(5, "X");
    view->UnlockAnimatedLetterByBonus(-1, "X");
    view->UnlockAnimatedLetterByBonus(1, "O");
    EXPECT_EQ(row[1].first->State(), CellState::LetterShown);
    EXPECT_EQ(row[1].first->Letter(), "O");

    // Populating undoes the clearing: the clones are gone from the row and the grid's own cells
    // are back at full scale.
    auto populate = view->AnimatePopulateGrid(word, true);
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(populate, 60));
    EXPECT_TRUE(view->AnimatedLetters().empty());
    EXPECT_FLOAT_EQ(view->CellAt(5, 2)->Owner().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(GridViewTest, TheStep2RevealWritesTheGridInPlay) {
    auto reveal = view->AnimateCrosswordForStep2({"E"}, {});
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(reveal, 200));
    const auto& playing = grid->PlayingLettersGrid();
    const auto& open = grid->OpenLettersGrid();
    int revealed = 0;
    for (int x = 0; x < open.Columns(); ++x)
        for (int y = 0; y < open.Lines(); ++y)
            if (open.Get(x, y) == u'E') {
                EXPECT_EQ(playing.Get(x, y), u'E');
                EXPECT_EQ(view->CellAt(x, y)->State(), CellState::LetterShown);
                ++revealed;
            }
    // This reveal sounds once for each cell, like the one for a guessed letter.
    EXPECT_EQ(screen.Sounds().Count("play showletter"), revealed);
}

TEST(GridViewSizes, TheTemplateCellsAreClonedOrTrimmedToTheGrid) {
    struct Case {
        int width, lines;
    };
    // The cases need 90, 8 and 72 cells. Each one gets a fresh screen, so no cells carry over from
    // the size before.
    for (const Case c : {Case{10, 9}, Case{4, 2}, Case{9, 8}}) {
        Testing::LevelScreen screen(BlockGrid(c.width, c.lines));
        auto view = screen.SpawnGridView();
        ASSERT_TRUE(view.Get());
        EXPECT_EQ(view->lettersWidth, c.width);
        EXPECT_EQ(view->lettersHeight, c.lines);
        ASSERT_EQ(view->letters.size(), static_cast<std::size_t>(c.width * c.lines));
        // The block grid has a letter in every place, so no cell may be left in the None state.
        for (int y = 0; y < c.lines; ++y)
            for (int x = 0; x < c.width; ++x) EXPECT_EQ(view->CellAt(x, y)->State(), CellState::Active);
    }
}

TEST(GridViewStart, EachGridViewCountsOneMission) {
    Testing::LevelScreen screen;
    // Set before the first spawn, because spawning the view is what adds one: 3 becomes 4, then 5.
    // The count follows the views and not the levels, so a second view on the same screen counts
    // again.
    Engine::Preferences::Store().SetInt("mission", 3);
    auto first = screen.SpawnGridView();
    EXPECT_EQ(Engine::Preferences::Store().GetInt("mission"), 4);
    auto second = screen.SpawnGridView();
    EXPECT_EQ(Engine::Preferences::Store().GetInt("mission"), 5);
}

// The keyboard.

class KeyboardViewTest : public ::testing::Test {
protected:
    // The body runs once all the members below are initialised, so the keyboard is already
    // spawned. The null check stands in for an ASSERT, which gtest does not allow in a
    // constructor.
    KeyboardViewTest() {
        if (auto* view = keyboard.Get()) view->SetPhysicalKeyboard(&physical);
        screen.Harness().Frames(30);  // slid in and interactable
    }

    // Runs the task, answering how many seconds it took.
    template <class T>
    double Timed(const Task<T>& task) {
        // Measured on the engine's clock, which the harness moves forward. A task that is already
        // complete runs no frames and gives exactly 0.0, which several tests compare with
        // directly.
        const double start = Engine::Time::Clock().Time();
        EXPECT_TRUE(screen.Harness().Time().RunUntilDone(task, 200));
        return Engine::Time::Clock().Time() - start;
    }
    // Only for letters that have a key, since the result of the lookup is used unchecked.
    State StateOf(const char* letter) { return keyboard->KeyOf(letter)->CurrentState(); }

    Testing::LevelScreen screen;
    Ref<KeyboardView> keyboard = screen.SpawnKeyboard();
    Engine::KeyboardInput physical;
};

TEST_F(KeyboardViewTest, ARightAnswerHoldsItsKeyForOnePointSixSeconds) {
    ASSERT_TRUE(keyboard.Get());
    EXPECT_EQ(keyboard->keys.size(), 26u);
    EXPECT_NEAR(Timed(keyboard->ShowAnswer("C", "C", {})), 1.6, 0.05);
    EXPECT_EQ(StateOf("C"), State::Correct);
    // The enlarged key is part of the answer's final look: it is still at 1.25 once the task has
    // ended.
    EXPECT_NEAR(keyboard->KeyOf("C")->image->Owner().GetTransform().LocalScale().x, 1.25f, 0.01f);
    EXPECT_EQ(StateOf("A"), State::Idle);
}

TEST_F(KeyboardViewTest, AWrongAnswerShowsBothKeysAndAnUnknownLetterNone) {
    EXPECT_NEAR(Timed(keyboard->ShowAnswer("A", "C", {})), 1.6, 0.05);
    EXPECT_EQ(StateOf("A"), State::Incorrect);
    EXPECT_EQ(StateOf("C"), State::Correct);
    auto idle = keyboard->SetToIdle({});
    // The two keys from the wrong answer have to be idle again, or the loop below would find them
    // still coloured.
    screen.Harness().Frames(1);
    // Neither "1" nor "É" is among the 26 keys, so there is nothing to show and no hold time is
    // spent.
    EXPECT_EQ(Timed(keyboard->ShowAnswer("1", "É", {})), 0.0);
    for (const auto& key : keyboard->keys) EXPECT_EQ(key->CurrentState(), State::Idle);
}

TEST_F(KeyboardViewTest, BlowUpsHoldHalfASecondAndShowTheirFinalFace) {
    EXPECT_NEAR(Timed(keyboard->SetBlownUp({"K", "W"}, {})), 0.5, 0.05);
    // Two keys blow up together with one sound.
    EXPECT_EQ(screen.Sounds().Count("play boom"), 1);
    auto* k = keyboard->KeyOf("K");
    EXPECT_EQ(k->CurrentState(), State::BlownUp);
    EXPECT_FALSE(k->button->Interactable());
    EXPECT_FALSE(k->keyText->Owner().ActiveSelf());
    // The key ends on its second blown up sprite, with the letter hidden and no presses taken.
    EXPECT_EQ(k->image->GetSprite(), k->spriteBlownUpB);

    // With no key to animate the half second is skipped, but the sound does not depend on finding
    // one, so the count goes from 1 to 2.
    EXPECT_EQ(Timed(keyboard->SetBlownUp({"1", "2"}, {})), 0.0) << "letters off the keyboard";
    EXPECT_EQ(screen.Sounds().Count("play boom"), 2) << "still plays";

    auto task = keyboard->SetBlownUpWithoutAnimation({"Q"}, {});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(keyboard->KeyOf("Q")->image->GetSprite(), keyboard->KeyOf("Q")->spriteBlownUpB);
}

TEST_F(KeyboardViewTest, DisablingAllExceptNothingDisablesEveryKey) {
    // An empty list of exceptions means that no key is spared, not that there is nothing to do.
    EXPECT_EQ(Timed(keyboard->SetDisabledAllExcept({}, {})), 0.0);
    for (const auto& key : keyboard->keys) EXPECT_EQ(key->CurrentState(), State::Disabled);
    // Clears the disabling above, so that C being idle below says something about the partial
    // call.
    auto keep = keyboard->SetToIdle({});
    auto some = keyboard->SetDisabled({"A", "B"}, {});
    EXPECT_EQ(StateOf("A"), State::Disabled);
    EXPECT_EQ(StateOf("C"), State::Idle);
}

TEST_F(KeyboardViewTest, SubmitAnswersZeroAndSkipOne) {
    keyboard->SetControlButtonsVisible(true);
    // One visibility flag decides which of the two buttons is on screen, and one wait serves both.
    // The caller tells them apart by the number alone: 0 for Submit, 1 for Skip.
    for (const bool submitShown : {true, false}) {
        keyboard->SetSubmitButtonVisible(submitShown);
        auto wait = keyboard->OnSubmit({});
        screen.Harness().Tap(submitShown ? "KeyboardView/Panel/Controls/Submit"
                                         : "KeyboardView/Panel/Controls/Skip");
        ASSERT_TRUE(screen.Harness().Time().RunUntilDone(wait, 5));
        EXPECT_EQ(wait.Result(), submitShown ? 0 : 1);
    }
}

TEST_F(KeyboardViewTest, APhysicalKeyPressesItsOnScreenKey) {
    auto wait = keyboard->OnKeyDownAsync({});
    // The lower case letter reaches the same key as the upper case one, and the answer is the
    // key's own "C".
    physical.Press(Engine::KeyPress::Letter('c'));
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), "C");
    EXPECT_FALSE(physical.HasListeners(Engine::KeyPress::Letter('C'))) << "the keyboard stops listening";

    auto disabled = keyboard->SetDisabled({"Z"}, {});
    // The wait survives the refused press of Z, and the press of A then completes that same task.
    auto next = keyboard->OnKeyDownAsync({});
    physical.Press(Engine::KeyPress::Letter('Z'));
    EXPECT_FALSE(next.IsCompleted()) << "a disabled key takes no press";
    physical.Press(Engine::KeyPress::Letter('A'));
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result(), "A");

    keyboard->SetControlButtonsVisible(true);
    auto erase = keyboard->OnCancelAsync({});
    physical.Press(Engine::KeyPress::Backspace());
    EXPECT_TRUE(erase.IsCompletedSuccessfully());

    keyboard->SetSubmitButtonVisible(false);
    // This single wait spans both states of the button. Return is ignored while Skip is on show
    // and answers 0 once Submit is back, so a player cannot give up a word by pressing Return.
    auto submit = keyboard->OnSubmit({});
    physical.Press(Engine::KeyPress::Return());
    EXPECT_FALSE(submit.IsCompleted()) << "Return does not skip a word";
    keyboard->SetSubmitButtonVisible(true);
    physical.Press(Engine::KeyPress::Return());
    ASSERT_TRUE(submit.IsCompleted());
    EXPECT_EQ(submit.Result(), 0);
}

// The word row.

TEST(EnterWordViewTest, TextPastTheRowIsIgnoredAndOutsideIndicesDoNothing) {
    Testing::LevelScreen screen;
    auto row = screen.SpawnEnterWord();
    ASSERT_TRUE(row.Get());
    // A null character marks a place still to be filled. The given O counts as shown from the
    // start.
    auto init = row->InitAsync({u'\0', u'O', u'\0'});
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(init, 30));
    ASSERT_EQ(row->Cells().size(), 3u);
    EXPECT_EQ(row->Cells()[1]->State(), CellState::LetterShown);

    // Three cells take L, O and U; P and S have no place and are dropped.
    row->SetText(u"LOUPS");
    EXPECT_EQ(row->Cells()[2]->Letter(), "U");
    // Setting a shorter text clears the cells behind it, including index 1, which had its letter
    // from InitAsync.
    row->SetText(u"L");
    EXPECT_EQ(row->Cells()[0]->State(), CellState::LetterShown);
    EXPECT_EQ(row->Cells()[1]->State(), CellState::Active);
    EXPECT_EQ(row->Cells()[2]->State(), CellState::Active);

    // The valid indices are 0 to 2. An animation outside them returns a completed task, so a
    // caller awaiting it does not hang.
    EXPECT_TRUE(row->AnimateLetter(3).IsCompleted());
    EXPECT_TRUE(row->AnimateLetter(-1).IsCompleted());
    row->SetLetter(7, u'A');
    // An empty definition leaves its box hidden and finishes at once.
    EXPECT_TRUE(row->ShowDefinition("").IsCompleted());
    EXPECT_FALSE(row->definitionObj->ActiveSelf());
}

// The letter picker.

TEST(LetterSelectViewTest, SurplusCardsAreHiddenAndTheRandomTurnSkipsTurnedCards) {
    Testing::LevelScreen screen;
    auto picker = screen.SpawnLetterSelect();
    ASSERT_TRUE(picker.Get());
    ASSERT_EQ(picker->letterButtons.size(), 10u);
    picker->InitButtons({"A", "B", "C", "D", "E", "F"});
    // Six letters fill cards 0 to 5, and cards 6 to 9 are switched off.
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(picker->letterButtons[i]->Owner().ActiveSelf(), i < 6) << i;

    std::vector<std::string> turned;
    // Turning cards 0, 2 and 4 leaves 1, 3 and 5 for the random draws. Each pick needs a wait of
    // its own, opened before its tap.
    for (int card : {0, 2, 4}) {
        auto pick = picker->OnLetterSelected({});
        screen.Harness().Tap(picker->letterButtons[static_cast<std::size_t>(card)]->button->Owner().Path());
        ASSERT_TRUE(screen.Harness().Time().RunUntilDone(pick, 5));
        EXPECT_EQ(pick.Result(), picker->Letters()[static_cast<std::size_t>(card)]);
        turned.push_back(pick.Result());
    }
    auto random = picker->OnRandomAsync(2, {});
    screen.Harness().Tap("LetterSelectView/Panel/Random");
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(random, 5));
    ASSERT_EQ(random.Result().size(), 2u);
    // Comparing letters instead of cards works only because the six letters are all different.
    for (const auto& letter : random.Result())
        EXPECT_EQ(std::count(turned.begin(), turned.end(), letter), 0) << "never a turned card";

    // Two of the three remaining cards went to the first draw. Asking for five then gives the
    // single one left and does not wait for more.
    auto rest = picker->OnRandomAsync(5, {});
    screen.Harness().Tap("LetterSelectView/Panel/Random");
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(rest, 5));
    EXPECT_EQ(rest.Result().size(), 1u) << "only one card was left";
}

// The top bar.

class TopViewTest : public ::testing::Test {
protected:
    Testing::LevelScreen screen;
    Ref<TopView> top = screen.SpawnTopView();
    std::shared_ptr<GameplayTimerContainer> countdown = SharedData::Get<GameplayTimerContainer>();
};

TEST_F(TopViewTest, LabelsPanelsAndBonusAmounts) {
    ASSERT_TRUE(top.Get());
    top->SetLevelLabel(12);
    EXPECT_EQ(top->level->GetText(), "NV 12");
    top->DisplayForStep2("\"Les fruits\"");
    EXPECT_EQ(top->step2ThemeText->GetText(), "Les fruits");
    EXPECT_TRUE(top->step2View->ActiveSelf());
    EXPECT_FALSE(top->step1View->ActiveSelf());

    CancellationSource offer;
    // An amount of zero is shown as a plus sign, any other amount here as its number. Both waits
    // share one token, so one cancel ends them together.
    auto zero = top->OnDefinitionAsync(0, true, false, offer.Token(), {});
    auto some = top->OnLetterAsync(3, true, false, offer.Token(), {});
    EXPECT_EQ(top->definition->text->GetText(), "+");
    EXPECT_EQ(top->letter->text->GetText(), "3");
    EXPECT_TRUE(top->letter->amountGroup->ActiveSelf());
    offer.Cancel();
    screen.Harness().Frames(1);
    EXPECT_TRUE(zero.IsCompletedSuccessfully()) << "a cancel ends the wait quietly";
}

TEST_F(TopViewTest, AnUnlimitedBonusHidesItsAmountAndPulsesUntilClicked) {
    // With the third argument set the amount of 5 is still passed, but its group stays hidden.
    auto bomb = top->OnBombAsync(5, true, true, {}, {});
    screen.Harness().Frames(10);
    EXPECT_FALSE(top->bomb->amountGroup->ActiveSelf());
    EXPECT_TRUE(top->bomb->IsPulsing());
    screen.Harness().Tap("TopView/Bar/Bomb/Button");
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(bomb, 5));
    EXPECT_FALSE(top->bomb->IsPulsing());
    // The click may come at any point of the pulse, so the button has to be put back to its exact
    // size.
    EXPECT_FLOAT_EQ(top->bomb->button->Owner().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(TopViewTest, TheCountdownShowsBelowItsThresholdAndFreezes) {
    countdown->SetHideTimerAboveValue(90.0f);
    // The whole second decides: 91 is above the limit of 90 and stays hidden, while about 90.9,
    // three tenths later, reads 90 and is shown.
    countdown->Value().Start(91.2f);
    screen.Harness().Frames(1);
    EXPECT_EQ(top->TimerVisibility(), false);
    screen.Harness().Advance(0.3);
    EXPECT_EQ(top->TimerVisibility(), true);
    EXPECT_EQ(top->timer->GetText(), "90");

    // The freeze holds the displayed value only, and the countdown runs on beneath it. Two seconds
    // after 90.9 it stands near 88.9, so the text jumps from 90 to 88 on release.
    auto freeze = countdown->freezeTimerScope();
    screen.Harness().Advance(2.0);
    EXPECT_EQ(top->timer->GetText(), "90") << "frozen: the last value stays";
    freeze->Dispose();
    screen.Harness().Frames(1);
    EXPECT_EQ(top->timer->GetText(), "88");
    // Limit and countdown both live in shared data, so the test puts them back itself.
    countdown->SetHideTimerAboveValue(std::nullopt);
    countdown->Value().Stop();
}

TEST_F(TopViewTest, TheLastSecondsBeepAndTiltWhileShown) {
    countdown->Value().Start(10.4f);
    // The first frame only makes the timer visible. The beep needs a timer that is already on
    // show, so it comes with the second.
    screen.Harness().Frames(1);
    EXPECT_EQ(screen.Sounds().Count("play chrono_bip_2"), 0) << "hidden until this frame: no beep yet";
    screen.Harness().Frames(1);
    EXPECT_EQ(screen.Sounds().Count("play chrono_bip_2"), 1);
    EXPECT_TRUE(top->timerAnimation->Halo());
    const bool tilt = top->timerAnimation->IsTilted();
    // Takes the countdown from about 10.4 to 9.9. The shown second changes from 10 to 9, and the
    // tilt flips with it.
    screen.Harness().Advance(0.5);
    EXPECT_EQ(top->timer->GetText(), "9");
    EXPECT_NE(top->timerAnimation->IsTilted(), tilt);
    // Brings it to roughly 3.4, by which time the other beep must have been heard.
    screen.Harness().Advance(6.5);
    EXPECT_GE(screen.Sounds().Count("play chrono_bip_1"), 1);
    countdown->Value().Stop();
    screen.Harness().Frames(1);
    EXPECT_EQ(top->TimerVisibility(), false);
    EXPECT_FALSE(top->timerAnimation->Halo());
}

}  // namespace
}  // namespace Vexo
