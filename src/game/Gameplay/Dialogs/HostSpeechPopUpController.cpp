/*
 * Plays a chain of speech bubbles in one popup. The static helpers turn a message or a text key
 * into an InputData and start the controller; RunAsync then walks the chain through `next`,
 * waiting on each bubble for OK or its time-out. One cancellation source linked to the caller's
 * token covers the whole run, and a narrower one covers each bubble. A cancelled run still takes
 * its view down before it reports the cancellation.
 */
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Views/IHostSpeechPopupView.h"

namespace Vexo {
namespace {

// The bubble cannot be skipped before this.
constexpr double SkipDelaySeconds = 0.65;

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" turns "aba" into "aabaa". An empty `from` would match everywhere,
// hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

Task<void> HostSpeechPopUpController::ShowAsync(InputData input, CancellationToken token) {
    co_await StartAsync(std::move(input), token);
}

Task<void> HostSpeechPopUpController::ShowAsync(std::string message, CancellationToken token, float timeout) {
    return ShowAsync(InputData(std::move(message), timeout), std::move(token));
}

Task<void> HostSpeechPopUpController::ShowLocalizedAsync(std::string key, CancellationToken token,
                                                         float timeout) {
    return ShowAsync(Services::GetService<ILocalizationService>()->GetText(key), std::move(token), timeout);
}

Task<void> HostSpeechPopUpController::ShowLocalizedAsync(std::string key, std::string replaceKey,
                                                         std::string replaceValue, CancellationToken token,
                                                         float timeout) {
    std::string text = Services::GetService<ILocalizationService>()->GetText(key);
    ReplaceAll(text, replaceKey, replaceValue);
    return ShowAsync(std::move(text), std::move(token), timeout);
}

std::string HostSpeechPopUpController::TextOf(const InputData& bubble) {
    std::string text = bubble.message;
    if (!bubble.preserveQuotes) text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

Task<void> HostSpeechPopUpController::RunAsync(CancellationToken token) {
    Sound::Play("woosh");
    CancellationSource run(token);
    ViewHandle<IHostSpeechPopupView> view = co_await SpawnViewAsync<IHostSpeechPopupView>();
    // A speech cut short closes at once; only a speech that ends normally plays its hide.
    if (view) view->SetSkipNextDisable(true);

    // This local owns the head of the chain and, through `next`, the bubbles after it, so the raw
    // pointer in the loop stays valid across the waits.
    const InputData first = Input();
    try {
        for (const InputData* bubble = &first; bubble != nullptr && view && !token.IsCancellationRequested();
             bubble = bubble->next.get()) {
            view->SetText(TextOf(*bubble));
            co_await Async::Delay(SkipDelaySeconds, run.Token());
            // The loser of OK and time-out stops with the bubble.
            CancellationSource bubbleSource(run.Token());
            const auto ok = view->OnOK(bubbleSource.Token());
            // The first 0.65 s already counts towards the time-out: 6.8 s leaves 6.15 s here,
            // while 0.3 s leaves 0 and the bubble still stays 0.65 s.
            const auto timeout =
                Async::Delay(std::max(0.0, bubble->timeout - SkipDelaySeconds), bubbleSource.Token());
            const auto answered = Async::WhenAny({ok, timeout});
            co_await answered;
            bubbleSource.Cancel();
            bubbleSource.Release();
        }
    } catch (const OperationCanceled&) {
        // The run's token: the popup closes below without its closing sound.
    }

    if (view && !token.IsCancellationRequested()) view->SetSkipNextDisable(false);
    TaskCompletionSource<void> closed;
    // Subscribed before the Dispose below, so the event cannot be missed. With no view there is
    // nothing to wait for, and the task completes at once.
    if (auto* shown = view.GetView())
        shown->AfterDispose.Subscribe([closed]() mutable { closed.TrySetResult(); });
    else
        closed.TrySetResult();
    run.Cancel();
    view.Dispose();
    run.Release();
    // Thrown only after the clean-up, and before the closing sound.
    token.ThrowIfCancellationRequested();

    co_await Async::DelayMilliseconds(250);
    Sound::Play("woosh");
    co_await closed.Task();
}

}  // namespace Vexo
