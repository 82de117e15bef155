/*
 * Runs the universe-selection screen: picks which universe to open on, fills the widgets from its
 * data, animates them in and out, and turns button clicks into a chosen universe and part.
 * ShowCurrentUniverse() reloads the state, refreshes the number of universes that
 * SetUniverseIndex() wraps against, paints, then plays the show animation. SelectUniverseAsync()
 * assumes a universe is already on screen and loops over two competing waits, arrows against part
 * buttons, hiding and showing again after an arrow. The index in mUniverseIndex ties these steps
 * together, and coroutines that touch the view after a wait first test a Ref to it.
 */
#include "game/UI/Views/UniverseView.h"

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/Tween.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/World.h"
#include "game/UI/Controllers/UniversesConfig.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"
#include "game/UI/TextBender.h"

namespace Vexo {

void UniverseView::Start() {
    // The script object is created once and kept, so a repeated Start() reuses it instead of
    // making a second one.
    if (!ads_) ads_ = EarlyAdsScript::Create(*this, true);
    ads_->SampleStart(adsDebugText, startPub);
}

// Wraps against the count stored by the last ShowCurrentUniverse(). With 4 universes, 4 becomes 0
// and -1 becomes 3; an index further out is not reduced by modulo, so 6 also gives 0.
void UniverseView::SetUniverseIndex(int index) {
    const int count = shownCount_;
    if (count <= 0) {
        // Until a first show has stored a count, or when there is nothing to show, any request
        // ends at 0.
        mUniverseIndex = 0;
    } else if (index >= count) {
        mUniverseIndex = 0;
    } else if (index < 0) {
        mUniverseIndex = count - 1;
    } else {
        mUniverseIndex = index;
    }
}

// Needs shownCount_ to be set beforehand, since the result goes through SetUniverseIndex().
// Without a furthest level the world stays null and the first universe is taken.
void UniverseView::ChooseStartingUniverse(AppConfig& appConfig, GameState& state) {
    try {
        const auto furthest = state.GetFurtherstLevel();
        const auto world = furthest ? appConfig.GetWorldWithLevel(furthest->Id) : nullptr;
        if (!world || world->Levels.empty()) {
            SetUniverseIndex(0);
        } else if (world->Levels.back() && world->Levels.back()->Id == furthest->Id) {
            // The furthest level closes its world, so the player moves on to the next one. With no
            // next world, -1 wraps to the last shown universe.
            const auto next = appConfig.GetNextWorld(world);
            SetUniverseIndex(next ? next->UniverseIndex() : -1);
        } else {
            SetUniverseIndex(world->UniverseIndex());
        }
    } catch (const std::exception&) {
        // Nothing played yet, or a catalogue that does not say: the first universe.
        SetUniverseIndex(0);
    }
    // Set on the fallback paths too, so later shows keep the index the player has browsed to
    // instead of choosing again.
    isUniverseIndexDefined = true;
}

Task<void> UniverseView::ShowCurrentUniverse(CancellationToken token) {
    // The view can be destroyed while this coroutine is suspended; the Ref is tested after a wait,
    // before members are touched, and a vanished view ends the show quietly.
    const Engine::Ref<UniverseView> self(this);
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const auto state = co_await load;
    if (!self) co_return;
    // The config is loaded on the first show only, unless the field was already filled; later
    // shows reuse it.
    if (!universes) {
        auto config = Services::GetService<IConfigProvider>()->LoadConfigAsync<UniversesConfig>();
        auto loaded = co_await config;
        if (!self) co_return;
        universes = std::move(loaded);
    }
    if (!universes) throw std::runtime_error("[UniverseView] no UniversesConfig");
    const auto datas = universes->GetDatas(*appConfig);
    // Must come before ChooseStartingUniverse(): with the count still 0, each choice would
    // collapse to universe 0.
    shownCount_ = static_cast<int>(datas.size());
    if (!isUniverseIndexDefined) ChooseStartingUniverse(*appConfig, *state);
    // at() throws if the list is empty or has become shorter than the index. The reference points
    // into datas, which lives until this coroutine ends.
    const auto& d = datas.at(static_cast<std::size_t>(mUniverseIndex));

    ViewHelpers::SetText(universeNumberText, ToText(d.universeNumber));
    if (auto* name = universeNameText.Get()) {
        name->SetText(d.universeName);
        name->SetColor(d.universeNameColor.ToColor());
    }
    if (auto* ribbon = ribbonMain.Get()) ribbon->SetColor(d.ribbonColorMain.ToColor());
    for (const auto& fold : ribbonFolds)
        if (auto* image = fold.Get()) image->SetColor(d.ribbonColorFold.ToColor());
    for (const auto& end : ribbonEnds)
        if (auto* image = end.Get()) image->SetColor(d.ribbonColorEnds.ToColor());
    // The data is read for three parts at most, so additional widgets are left as they are, and
    // fewer widgets are fine.
    for (std::size_t i = 0; i < startLetterTexts.size() && i < 3; ++i)
        ViewHelpers::SetText(startLetterTexts[i], d.startLetterForParts[i]);
    for (std::size_t i = 0; i < finishLetterTexts.size() && i < 3; ++i)
        ViewHelpers::SetText(finishLetterTexts[i], d.finishLetterForParts[i]);
    for (std::size_t i = 0; i < universePartButtons.size() && i < 3; ++i) {
        auto* button = universePartButtons[i].Get();
        if (button == nullptr) continue;
        button->Owner().SetActive(d.hasPart[i]);
        // The same index selects the entry in datas and the universe in the app config, so both
        // must number universes alike.
        const auto part = appConfig->GetUniverse(mUniverseIndex, static_cast<int>(i));
        // A button can be clicked only if its part exists in both sources and the state says
        // Unlocked; otherwise it may be visible but does not react.
        button->SetInteractable(d.hasPart[i] && part &&
                                state->GetGameUniverseStatus(part) == GameUniverseStatus::Unlocked);
    }

    // Hides everything before the wait below, so the freshly set texts do not appear ahead of
    // their animation.
    PrepareToAnimateShow();
    if (auto* name = universeNameText.Get())
        if (auto* bender = name->Owner().GetComponent<TextBender>()) {
            // Runs after the name was set, because the bender has to work on the new text; the
            // animation starts once it has finished.
            auto bend = bender->AsyncValidate(token);
            co_await bend;
        }
    if (!self) co_return;
    auto show = AnimateShow(token);
    co_await show;
}

Task<void> UniverseView::HideCurrentUniverse(CancellationToken token) {
    return AnimateHide(std::move(token));
}

// Puts the widgets where Animate(false) ends: transparent, shifted by the offset, buttons at scale
// zero. The show tweens name only their targets, so this supplies their starting point, also on
// the first show, which no hide precedes.
void UniverseView::PrepareToAnimateShow() {
    for (const auto& group : alphaGroups) {
        auto* g = group.Get();
        if (g == nullptr) continue;
        g->SetAlpha(0.0f);
        if (auto* rect = g->Owner().GetRectTransform()) rect->SetAnchoredPosition(alphaGroupsOffsetPosition);
    }
    for (const auto& button : universePartButtons)
        if (auto* b = button.Get()) b->GetTransform().SetLocalScale(Engine::Vector3::Zero());
}

Task<void> UniverseView::AnimateShow(CancellationToken token) {
    return Animate(true, std::move(token));
}

Task<void> UniverseView::AnimateHide(CancellationToken token) {
    return Animate(false, std::move(token));
}

Task<void> UniverseView::Animate(bool show, CancellationToken token) {
    auto sequence = Tweens::NewSequence();
    for (const auto& group : alphaGroups) {
        auto* g = group.Get();
        if (g == nullptr) continue;
        // Groups fade and slide together from time 0, towards the origin on show and back to the
        // offset on hide.
        sequence.Insert(0.0,
                        Engine::TweenAlpha(*g, show ? 1.0f : 0.0f, timeToAnimateTotal).SetEase(Ease::Linear));
        if (auto* rect = g->Owner().GetRectTransform())
            sequence.Insert(
                0.0, Engine::TweenAnchorPos(*rect, show ? Engine::Vector2{} : alphaGroupsOffsetPosition,
                                            timeToAnimateTotal)
                         .SetEase(Ease::Linear));
    }
    for (std::size_t i = 0; i < universePartButtons.size(); ++i) {
        auto* b = universePartButtons[i].Get();
        if (b == nullptr) continue;
        // Buttons start one after another. With the default times the third starts at 2 * 0.08 =
        // 0.16 s and ends at 0.41 s, later than the groups at 0.3 s.
        sequence.Insert(static_cast<double>(i) * sqTimeForPartButtons,
                        Engine::TweenScale(b->GetTransform(), show ? 1.0f : 0.0f, timeToAnimatePartButton)
                            .SetEase(show ? Ease::OutBack : Ease::InBack));
    }
    try {
        auto done = sequence.AwaitCompletion(token);
        co_await done;
    } catch (const OperationCanceled&) {
        // A cancelled wait must not leave the tweens driving the widgets; rethrowing lets the
        // caller see the cancel.
        sequence.Kill();
        throw;
    }
}

Task<int> UniverseView::ChangeUniverseAsync(CancellationToken token) {
    CancellationSource source(token);
    std::vector<Task<void>> clicks;
    clicks.push_back(ButtonExtensions::OnClickAsync(prevUniverseButton, source.Token()));
    clicks.push_back(ButtonExtensions::OnClickAsync(nextUniverseButton, source.Token()));
    auto first = Async::WhenAny(std::move(clicks));
    const int winner = co_await first;
    // Ends the wait on the arrow that was not clicked, so it does not linger into the next round.
    source.Cancel();
    // The winner is the position in clicks, so the order of the two push_back calls decides the
    // direction.
    co_return winner == 0 ? -1 : 1;
}

Task<int> UniverseView::SelectPartAsync(CancellationToken token) {
    auto first = ButtonExtensions::OnFirstClickAsync(universePartButtons, std::move(token));
    co_return co_await first;
}

Task<std::pair<int, int>> UniverseView::SelectUniverseAsync(CancellationToken token) {
    const Engine::Ref<UniverseView> self(this);
    while (true) {
        // Each round gets its own source, still tied to the caller's token, so the losing wait can
        // be cancelled without ending the browsing.
        CancellationSource linked(token);
        auto change = std::make_shared<int>(0);
        auto part = std::make_shared<int>(-1);
        std::vector<Task<void>> races;
        // The lambda takes its data as parameters, which the coroutine frame keeps; captures would
        // die with the temporary lambda at the end of the statement. The shared result slot
        // likewise stays valid for a wait that finishes late.
        races.push_back([](Task<int> wait, std::shared_ptr<int> into) -> Task<void> {
            *into = co_await wait;
        }(ChangeUniverseAsync(linked.Token()), change));
        races.push_back([](Task<int> wait, std::shared_ptr<int> into) -> Task<void> {
            *into = co_await wait;
        }(SelectPartAsync(linked.Token()), part));
        auto first = Async::WhenAny(std::move(races));
        const int winner = co_await first;
        linked.Cancel();
        // There is no pair to return once the view has gone, so this ends as a cancel.
        if (!self) throw OperationCanceled();
        // Position 1 in races is the part wait; position 0 is the arrows.
        if (winner == 1) co_return std::make_pair(mUniverseIndex, *part);
        // The step may leave the range, and the setter wraps it: from universe 3 of 4, next gives
        // 4 and so 0.
        SetUniverseIndex(mUniverseIndex + *change);
        // Uses the caller's token because linked is already cancelled. The hide must finish before
        // the show repaints the same widgets.
        auto hide = HideCurrentUniverse(token);
        co_await hide;
        auto show = ShowCurrentUniverse(token);
        co_await show;
    }
}

}  // namespace Vexo
