/*
 * Supplies ShowHideAnimation with the movement for one top-bar item. HandleAction picks the tween
 * from the action, using the two positions here and the show and hide times it inherits.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "game/UI/Animation/Base/ShowHideAnimation.h"

namespace Vexo {

// An item of the level's top bar dropping in and sliding away.
class AnimationShowHideGameplayTopItem
    : public Engine::TemplateComponent<AnimationShowHideGameplayTopItem, ShowHideAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowHideGameplayTopItem";

    Engine::Vector2 positionShown;
    // Start of a show and end of a hide.
    Engine::Vector2 positionHidden;

    static auto TemplateFields() {
        return std::tuple_cat(
            ShowHideAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowHideGameplayTopItem, positionShown, positionHidden));
    }

    AnimationShowHideGameplayTopItem() = default;
    AnimationShowHideGameplayTopItem(const AnimationShowHideGameplayTopItem&) = default;

protected:
    Tween HandleAction(ShowOrHide action) override;

private:
    // Filled by HandleAction when empty and reused by later calls.
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
};

}  // namespace Vexo
