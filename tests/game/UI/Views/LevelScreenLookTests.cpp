/*
 * Each test builds a level screen, brings the shared level data and the views to one chosen moment
 * of play, runs some frames and saves a PNG for a person to look at. The assertions cover only
 * that the views spawned, that the awaited animations ended and that the picture was written; the
 * look itself is compared with nothing. Unlocked letters and the question go into shared data
 * before the views that show them are spawned. The score and the countdown are changed afterwards,
 * just ahead of the frames that lead up to the capture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/Utf.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Views/IQuestionView.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/LetterSelectView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/Step2TimeoutView.h"
#include "game/UI/Views/TopView.h"
#include "game/UI/Views/VexoButtonPopupView.h"
#include "support/LevelScreen.h"

namespace Vexo {
namespace {

// Where the screens a person looks at are written: under the checkout's build folder, which
// git ignores, wherever the tests run from.
std::filesystem::path ScreenFile(const std::string& name) {
    // Callers pass a bare name and the extension is added here, so "question" ends up as
    // build/screens/level-views/question.png below VEXO_SOURCE_DIR.
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "level-views" / (name + ".png");
}

TEST(LevelScreenLook, AQuestionOverTheGridWithTheKeyboard) {
    Testing::LevelScreen screen;
    auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
    grid->UnlockLetter(u"E");
    grid->UnlockLetter(u"T");
    Question question;
    question.Category = "Corps humain";
    question.QuestionText = "Quel organe pompe le sang dans tout le corps ?";
    question.Letter = "C";
    // Must come before SpawnQuestion, because the card fills itself from this shared question when
    // it awakes.
    SharedData::Get<IQuestionView::SharedQuestionData>()->question = question;

    auto top = screen.SpawnTopView();
    auto view = screen.SpawnGridView();
    auto keyboard = screen.SpawnKeyboard();
    auto card = screen.SpawnQuestion();
    ASSERT_TRUE(top.Get() && view.Get() && keyboard.Get() && card.Get());
    top->SetLevelLabel(6);
    top->DisplayForStep1();
    keyboard->SetControlButtonsVisible(false);
    SharedData::Get<LevelSharedData>()->Score = 120;
    screen.Harness().Frames(20);
    ASSERT_TRUE(screen.Harness().SavePng(ScreenFile("question")));
}

TEST(LevelScreenLook, AWordBeingTyped) {
    Testing::LevelScreen screen;
    auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
    // C and U stay locked, so in COEUR only O, E and R are known. The typing row below is given
    // the same gaps.
    for (const char16_t* letter : {u"E", u"T", u"O", u"R", u"N"}) grid->UnlockLetter(letter);
    auto top = screen.SpawnTopView();
    auto view = screen.SpawnGridView();
    ASSERT_TRUE(top.Get() && view.Get());
    top->SetLevelLabel(6);
    top->DisplayForStep1();
    std::shared_ptr<GridWord> word;
    for (const auto& w : screen.GridInPlay()->Words())
        if (w->Word() == u"COEUR") word = w;
    // The pointer stays null when the grid holds no COEUR, and it is dereferenced further down, so
    // the test has to stop here.
    ASSERT_TRUE(word);
    view->HighlightWords({u"DENT"});
    auto clear = view->AnimateClearGrid(word);
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(clear, 120));

    auto keyboard = screen.SpawnKeyboard();
    auto row = screen.SpawnEnterWord();
    ASSERT_TRUE(keyboard.Get() && row.Get());
    // One entry for each letter of COEUR, with a null character where the letter is still unknown:
    // C at index 0 and U at index 3.
    auto init = row->InitAsync({u'\0', u'O', u'E', u'\0', u'R'});
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(init, 60));
    row->SetText(u"COE\0R");
    auto definition = row->ShowDefinition(word->Definition());
    ASSERT_TRUE(screen.Harness().Time().RunUntilDone(definition, 60));
    keyboard->SetControlButtonsVisible(true);
    keyboard->SetSubmitButtonVisible(false);
    // This variant is complete as soon as it returns, so unlike the animations above it needs no
    // run to its end.
    auto bomb = keyboard->SetBlownUpWithoutAnimation({"W", "X", "K"}, {});
    screen.Harness().Frames(20);
    ASSERT_TRUE(screen.Harness().SavePng(ScreenFile("typing")));
}

TEST(LevelScreenLook, TheStep2LetterChoiceUnderTheThemeAndCountdown) {
    Testing::LevelScreen screen;
    auto top = screen.SpawnTopView();
    auto view = screen.SpawnGridView();
    auto picker = screen.SpawnLetterSelect();
    ASSERT_TRUE(top.Get() && view.Get() && picker.Get());
    top->SetLevelLabel(7);
    // The theme is passed inside quotation marks, which the top view strips before showing it.
    top->DisplayForStep2("\"Le corps humain\"");
    picker->InitButtons({"E", "T", "N", "O", "U", "D", "Z", "C", "R", "P"});
    // The wait has to be open before the tap. Its result, the letter of the tapped fourth card, is
    // what the grid is then told to reveal.
    auto pick = picker->OnLetterSelected({});
    screen.Harness().Frames(20);
    screen.Harness().Tap(picker->letterButtons[3]->button->Owner().Path());
    screen.Harness().Frames(2);
    auto reveal = view->AnimateCrosswordForStep2({pick.Result()}, {});
    // Low enough for the timer to be in its last seconds, when it tilts and has its halo.
    SharedData::Get<GameplayTimerContainer>()->Value().Start(8.6f);
    screen.Harness().Frames(25);
    ASSERT_TRUE(screen.Harness().SavePng(ScreenFile("letter-choice")));
    // The countdown belongs to shared data and not to a view spawned here, so it is stopped by
    // hand.
    SharedData::Get<GameplayTimerContainer>()->Value().Stop();
}

TEST(LevelScreenLook, TheFinishingMoveOfferAndTheExtraTimeOffer) {
    Testing::LevelScreen screen;
    auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
    for (const char16_t* letter : {u"E", u"T", u"O", u"R", u"N", u"D", u"Z"}) grid->UnlockLetter(letter);
    auto top = screen.SpawnTopView();
    auto view = screen.SpawnGridView();
    ASSERT_TRUE(top.Get() && view.Get());
    top->SetLevelLabel(6);
    top->DisplayForStep1();
    SharedData::Get<LevelSharedData>()->Score = 340;
    auto offer = screen.Harness().Spawn<VexoButtonPopupView>();
    ASSERT_TRUE(offer.Get());
    CancellationSource showing;
    auto show = offer->Show(showing.Token());
    // Neither the offer nor the confetti is awaited; the picture catches both twenty frames after
    // they start.
    auto confetti = top->ShootConfettis({});
    screen.Harness().Frames(20);
    ASSERT_TRUE(screen.Harness().SavePng(ScreenFile("finishing-move")));
    showing.Cancel();

    auto timeout = screen.Harness().Spawn<Step2TimeoutView>();
    ASSERT_TRUE(timeout.Get());
    timeout->SetTextState(true);
    timeout->UpdateView();
    auto watch = timeout->OnWatchVideoAsync(showing.Token());
    auto cancel = timeout->OnCancelAsync(showing.Token());
    screen.Harness().Frames(20);
    ASSERT_TRUE(screen.Harness().SavePng(ScreenFile("extra-time")));
}

}  // namespace
}  // namespace Vexo
