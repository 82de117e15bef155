/*
 * Fills a list of up to five letters from the player's picks and publishes it after each turn. A
 * turn races a single pick against the random choice, cancels both and appends what the winner
 * brought. Cancellation or a failed turn ends the loop early, but the closing pause and the
 * disposal of the view still run before the caller gets control back.
 */
#include "game/Gameplay/Step2/LetterSelectController.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Tutorial/IStep2State.h"
#include "game/Gameplay/Views/ILetterSelectView.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {
namespace {

// Serves the debug log: "A" and "B" become "A B", with no space at either end.
std::string Joined(const std::vector<std::string>& letters) {
    std::string text;
    for (const auto& letter : letters) text += (text.empty() ? "" : " ") + letter;
    return text;
}

}  // namespace

Task<void> LetterSelectController::RunAsync(CancellationToken token) {
    if (Debug::isDebugBuild) Debug::Log("[LetterSelectController] Run");
    std::vector<std::string> letters;
    // Publishes the empty list at once, so a run that ends early does not hand out letters from
    // the one before.
    SetResult(letters);
    waitingForViewDisposal_ = false;
    Sound::Play("chrono10choix5chiffres");

    const auto levelData = SharedData::Get<LevelSharedData>();
    if (!levelData->CurrentGrid) throw std::runtime_error("[LetterSelectController] no grid to choose from");
    const auto spawn = SpawnViewAsync<ILetterSelectView>();
    ViewHandle<ILetterSelectView> view = co_await spawn;
    if (!view) throw std::runtime_error("[LetterSelectController] the letter picker is missing");
    view->SetSkipNextDisable(true);
    view->InitButtons(levelData->CurrentGrid->RawLetters());

    if (levelData->Step2State) {
        if (const auto line = levelData->Step2State->LetterSelectExplanationPopupInput()) {
            const auto explanation = HostSpeechPopUpController::ShowAsync(*line, token);
            co_await Async::SuppressCancellationThrow(explanation);
        }
    }

    std::exception_ptr failure;
    while (!token.IsCancellationRequested() && static_cast<int>(letters.size()) < maxLettersCount) {
        if (!view) {
            failure = std::make_exception_ptr(
                std::runtime_error("[LetterSelectController] the letter picker is gone"));
            break;
        }
        CancellationSource choice(token);
        const auto one = view->OnLetterSelected(choice.Token());
        // Asks only for what is still missing: after two single picks it requests 3 letters, which
        // keeps the total at five.
        const auto random =
            view->OnRandomAsync(maxLettersCount - static_cast<int>(letters.size()), choice.Token());
        // The two tasks carry different result types, a letter and a list, so both are wrapped as
        // void tasks to fit into one race. The results are read from the originals.
        const auto oneDone = AsVoidTask(one);
        const auto randomDone = AsVoidTask(random);
        const auto race = Async::WhenAny({oneDone, randomDone});
        co_await race.Done();
        choice.Cancel();
        choice.Release();
        // Tested before the race's outcome, because leaving also ends the race and must not be
        // reported as a failure.
        if (token.IsCancellationRequested()) break;
        if (!race.IsCompletedSuccessfully()) {
            failure = race.Exception();
            break;
        }
        // The index follows the order in the race's list: 0 is the single pick, 1 the random
        // choice.
        if (race.Result() == 0) {
            letters.push_back(one.Result());
        } else {
            for (const auto& letter : random.Result()) letters.push_back(letter);
        }
        SetResult(letters);
        Sound::Play("shownumber");
        if (Debug::isDebugBuild) Debug::Log("[LetterSelectController] Selected Letters: " + Joined(letters));
    }

    // The picker stays a moment on the turned letters, then hides; neither wait is cut short.
    waitingForViewDisposal_ = true;
    // Has to be attached after the flag is set and before Dispose, since this handler is what ends
    // the last wait.
    if (auto* picker = view.GetView()) picker->AfterDispose += [this] { waitingForViewDisposal_ = false; };
    if (view) view->SetSkipNextDisable(false);
    Sound::Stop("chrono10choix5chiffres");
    const auto pause = Async::DelayMilliseconds(1800);
    co_await pause;
    // If the view has already gone, the wait is skipped as well, as its disposal could no longer
    // be relied on to clear the flag.
    if (view) {
        view.Dispose();
        const auto hidden = Async::WaitUntil([this] { return !waitingForViewDisposal_; });
        co_await hidden;
    }
    // Thrown only now, so a failed turn still puts the picker away first.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
