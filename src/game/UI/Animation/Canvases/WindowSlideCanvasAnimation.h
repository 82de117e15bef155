#pragma once

#include <tuple>

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

// A popup whose window slides in to `positionShown` and out to `positionHidden`. The show
// starts from `positionInitial` where the popup has that field, from `positionHidden`
// otherwise. Show and hide run beside each other when they overlap: the later one wins.
template <class Derived, Ease ShowEase, Ease HideEase, bool FromInitial>
class WindowSlideCanvasAnimation : public Engine::TemplateComponent<Derived, CanvasAnimation> {
public:
    Engine::Ref<Engine::RectTransform> windowRoot;
    Engine::Vector2 positionInitial;
    Engine::Vector2 positionShown;
    Engine::Vector2 positionHidden;
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;

    static auto TemplateFields() {
        auto root = VEXO_OPTIONAL_TEMPLATE_FIELDS(WindowSlideCanvasAnimation, windowRoot);
        auto rest = VEXO_OPTIONAL_TEMPLATE_FIELDS(WindowSlideCanvasAnimation, positionShown, positionHidden,
                                                  timeToShow, timeToHide);
        if constexpr (FromInitial) {
            return std::tuple_cat(
                root, VEXO_OPTIONAL_TEMPLATE_FIELDS(WindowSlideCanvasAnimation, positionInitial), rest);
        } else {
            return std::tuple_cat(root, rest);
        }
    }

    Task<void> AfterCanvasEnabled() override {
        auto& root = Require(windowRoot.Get(), Derived::Name, "windowRoot");
        root.SetAnchoredPosition(FromInitial ? positionInitial : positionHidden);
        const Tween slide = Engine::TweenAnchorPos(root, positionShown, timeToShow).SetEase(ShowEase);
        co_await slide.AwaitCompletion();
    }

    Task<void> BeforeCanvasDisabled() override {
        if (this->SkipDisableAnimation()) co_return;
        auto& root = Require(windowRoot.Get(), Derived::Name, "windowRoot");
        const Tween slide = Engine::TweenAnchorPos(root, positionHidden, timeToHide).SetEase(HideEase);
        co_await slide.AwaitCompletion();
    }

protected:
    WindowSlideCanvasAnimation() = default;
    WindowSlideCanvasAnimation(const WindowSlideCanvasAnimation&) = default;
};

}  // namespace Vexo
