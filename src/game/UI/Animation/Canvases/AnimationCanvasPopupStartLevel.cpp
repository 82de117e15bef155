/*
 * Builds the show and hide timelines of the level-start popup's two windows and awaits them in the
 * canvas hooks. The main window is placed by anchored position; the ranking window is described by
 * insets, which are turned into an anchored position so that both can use the same kind of tween.
 * The builders take the owner's name and the ease as parameters, so a derived class can reuse them
 * with its own.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupStartLevel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/MissingReference.h"
#include "game/UI/Animation/Canvases/CanvasAnimationSteps.h"

namespace Vexo {

Sequence AnimationCanvasPopupStartLevel::BuildShow(std::string_view owner, Ease ease) {
    auto& main = Require(windowMainRoot.Get(), owner, "windowMainRoot");
    main.SetAnchoredPosition(positionMainHidden);
    auto& ranking = Require(windowRankingRoot.Get(), owner, "windowRankingRoot");
    // Measures the target by really applying the shown insets and reading the position back, so
    // this has to come before the hidden insets are set.
    const Engine::Vector2 rankingShown =
        CanvasAnimationSteps::PositionWithInsets(ranking, vOffsetsRankingShown);
    // Puts the window back to its start; without this it would already stand at its target and the
    // slide would not move it.
    CanvasAnimationSteps::SetVerticalInsets(ranking, vOffsetsRankingHidden);

    auto& mainGroup =
        Require(main.GetComponent<Engine::CanvasGroup>(), owner, "CanvasGroup of windowMainRoot");
    auto& rankingGroup =
        Require(ranking.GetComponent<Engine::CanvasGroup>(), owner, "CanvasGroup of windowRankingRoot");
    // Both groups are looked up before either is locked, so a missing one cannot leave the other
    // locked.
    mainGroup.SetInteractable(false);
    rankingGroup.SetInteractable(false);

    Engine::Ref<Engine::CanvasGroup> mainUnlock(&mainGroup);
    Engine::Ref<Engine::CanvasGroup> rankingUnlock(&rankingGroup);
    auto show = Tweens::NewSequence();
    show.Insert(0.0, Engine::TweenAnchorPos(main, positionMainShown, timeToShow).SetEase(ease));
    show.Insert(0.0, Engine::TweenAnchorPos(ranking, rankingShown, timeToShow).SetEase(ease));
    // Appended after both slides are in the sequence, so it runs at their end, at timeToShow.
    show.AppendCallback([mainUnlock] {
        if (auto* g = mainUnlock.Get()) g->SetInteractable(true);
    });
    show.AppendCallback([rankingUnlock] {
        if (auto* g = rankingUnlock.Get()) g->SetInteractable(true);
    });
    return show;
}

Sequence AnimationCanvasPopupStartLevel::BuildHide(std::string_view owner, Ease ease) {
    auto& main = Require(windowMainRoot.Get(), owner, "windowMainRoot");
    auto& ranking = Require(windowRankingRoot.Get(), owner, "windowRankingRoot");
    auto hide = Tweens::NewSequence();
    // The main window leaves from where it stands, as no start is set for it.
    hide.Insert(0.0, Engine::TweenAnchorPos(main, positionMainHidden, timeToHide).SetEase(ease));
    // InsetSlide sets the shown insets at once, so the ranking window leaves from its shown place
    // whatever its position was before.
    hide.Insert(0.0, CanvasAnimationSteps::InsetSlide(ranking, vOffsetsRankingShown, vOffsetsRankingHidden,
                                                      timeToHide)
                         .SetEase(ease));
    return hide;
}

Task<void> AnimationCanvasPopupStartLevel::AfterCanvasEnabled() {
    const Sequence show = BuildShow(Name, Ease::OutQuad);
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupStartLevel::BeforeCanvasDisabled() {
    // A skipped hide must return before BuildHide, which already moves the ranking window while
    // building.
    if (SkipDisableAnimation()) co_return;
    const Sequence hide = BuildHide(Name, Ease::InQuad);
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo
