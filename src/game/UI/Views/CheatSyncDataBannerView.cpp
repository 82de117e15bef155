/*
 * Plays one sync banner from start to finish. The two public entry points differ only in the set
 * of widgets and heights they pack into a Side; the shared coroutine then fills the texts, slides
 * the chosen window in, waits, slides it out and disposes the view. Since the run ends in Dispose,
 * a view instance serves for one display.
 */
#include "game/UI/Views/CheatSyncDataBannerView.h"

#include <string>

#include "engine/async/Scheduler.h"
#include "engine/tween/SceneTweens.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"

namespace Vexo {

namespace {

// Turns the tween's completion callback into something a coroutine can await. The callback holds
// its own copy of the completion source, and the current x is kept so the window moves only
// vertically.
Task<void> Move(Engine::RectTransform& rect, float y, double seconds, Ease ease) {
    TaskCompletionSource<void> done;
    const Engine::Vector2 end{rect.AnchoredPosition().x, y};
    Engine::TweenAnchorPos(rect, end, seconds).SetEase(ease).OnComplete([done]() mutable {
        done.TrySetResult();
    });
    co_await done.Task();
}

void Show(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (auto* shown = label.Get()) shown->SetText(text);
}

}  // namespace

Task<void> CheatSyncDataBannerView::DisplayAndDisposeReceived(std::shared_ptr<SyncData> data) {
    return DisplayAndDispose({window, windowSent, groupFirstSync, textQuestions, textDefinitions, textLetters,
                              textBombs, hiddenPosY, shownPosY},
                             std::move(data));
}

// Same fields as the received side with the two windows swapped, so the received window is the one
// switched off.
Task<void> CheatSyncDataBannerView::DisplayAndDisposeSent(std::shared_ptr<SyncData> data) {
    return DisplayAndDispose({windowSent, window, groupFirstSyncSent, textQuestionsSent, textDefinitionsSent,
                              textLettersSent, textBombsSent, hiddenPosYSent, shownPosYSent},
                             std::move(data));
}

Task<void> CheatSyncDataBannerView::DisplayAndDispose(Side side, std::shared_ptr<SyncData> data) {
    if (auto* other = side.other.Get()) other->Owner().SetActive(false);
    auto* rect = side.window.Get();
    if (rect == nullptr) {
        Dispose();
        co_return;
    }
    rect->Owner().SetActive(true);
    // Null data and data without bonuses both end in empty count texts, while a count of zero is
    // shown as "0".
    const std::shared_ptr<SyncData::Bonuses> bonuses = data ? data->bonuses : nullptr;
    if (auto* group = side.group.Get()) group->SetActive(data && data->first_sync);
    Show(side.questions, bonuses ? std::to_string(bonuses->questions) : std::string());
    Show(side.definitions, bonuses ? std::to_string(bonuses->definitions) : std::string());
    Show(side.letters, bonuses ? std::to_string(bonuses->letters) : std::string());
    Show(side.bombs, bonuses ? std::to_string(bonuses->bombs) : std::string());
    // Start from the hidden height, wherever the template left the window, so the slide covers the
    // full distance.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, side.hidden});
    auto in = Move(*rect, side.shown, timeToShowHide, Ease::OutSine);
    co_await in;
    auto idle = Async::Delay(timeToIdle);
    co_await idle;
    // The window is looked up again because it may have gone during the wait; the slide out is
    // then skipped, but the view is still disposed.
    if (auto* still = side.window.Get()) {
        auto out = Move(*still, side.hidden, timeToShowHide, Ease::InSine);
        co_await out;
    }
    Dispose();
}

}  // namespace Vexo
