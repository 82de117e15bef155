/*
 * Gives ShowHideAnimation a text fade; the show and hide times are inherited, and no template
 * fields are added here.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/UI/Animation/Base/ShowHideAnimation.h"

namespace Vexo {

// A rules text fading in and out.
class AnimationShowHideRulesText
    : public Engine::TemplateComponent<AnimationShowHideRulesText, ShowHideAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowHideRulesText";

    AnimationShowHideRulesText() = default;
    AnimationShowHideRulesText(const AnimationShowHideRulesText&) = default;

protected:
    Tween HandleAction(ShowOrHide action) override;

private:
    // Handed to Own at the start of HandleAction.
    Uncopied<Engine::Ref<Engine::Text>> text_;
};

}  // namespace Vexo
