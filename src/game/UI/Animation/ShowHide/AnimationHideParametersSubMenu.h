/*
 * Moves a menu's anchored x to a hidden value over a set time while its canvas group is locked.
 * PlayTween tags the sequence with the animation id that Stop uses.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/DeactivatorAnimation.h"

namespace Vexo {

// A settings sub-menu sliding out to the side, then switched off; no input on the way.
class AnimationHideParametersSubMenu
    : public Engine::TemplateComponent<AnimationHideParametersSubMenu, DeactivatorAnimation> {
public:
    static constexpr std::string_view Name = "AnimationHideParametersSubMenu";

    float timeToMove = 0.0f;
    // Target anchored x of the slide; the start is wherever the menu stands.
    float hiddenX = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationHideParametersSubMenu, timeToMove, hiddenX));
    }

    void Stop() override;

    AnimationHideParametersSubMenu() = default;
    AnimationHideParametersSubMenu(const AnimationHideParametersSubMenu&) = default;

protected:
    Tween PlayTween() override;

private:
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
    // Locked as the slide starts; nothing in this class unlocks it again.
    Uncopied<Engine::Ref<Engine::CanvasGroup>> group_;
};

}  // namespace Vexo
