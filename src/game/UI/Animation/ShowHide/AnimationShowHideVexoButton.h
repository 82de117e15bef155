/*
 * Keeps the two resting places of the button and leaves the timing to inherited fields.
 * HandleAction turns the requested action into the matching tween.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "game/UI/Animation/Base/ShowHideAnimation.h"

namespace Vexo {

// The finishing-move button popping in and out of the level screen.
class AnimationShowHideVexoButton
    : public Engine::TemplateComponent<AnimationShowHideVexoButton, ShowHideAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowHideVexoButton";

    Engine::Vector2 positionShown;
    // A show starts here and a hide ends here.
    Engine::Vector2 positionHidden;

    // ShowHideAnimation's fields are listed ahead of the two positions.
    static auto TemplateFields() {
        return std::tuple_cat(
            ShowHideAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowHideVexoButton, positionShown, positionHidden));
    }

    AnimationShowHideVexoButton() = default;
    AnimationShowHideVexoButton(const AnimationShowHideVexoButton&) = default;

protected:
    Tween HandleAction(ShowOrHide action) override;

private:
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
};

}  // namespace Vexo
