/*
 * Pairs a slide with an input lock that ends on completion. Awake has to subscribe before the
 * first play finishes, or the group would stay locked by PlayTween's callback.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// A settings sub-menu sliding in from the side; it takes input once it has arrived.
class AnimationShowParametersSubMenu
    : public Engine::TemplateComponent<AnimationShowParametersSubMenu, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowParametersSubMenu";

    float timeToMove = 0.0f;
    // Anchored x the menu jumps to before sliding to 0.
    float hiddenX = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(
            ScriptableAnimation::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowParametersSubMenu, timeToMove, hiddenX));
    }

    void Stop() override;

    AnimationShowParametersSubMenu() = default;
    AnimationShowParametersSubMenu(const AnimationShowParametersSubMenu&) = default;

protected:
    void Awake() override;
    Tween PlayTween() override;

private:
    Uncopied<Engine::Ref<Engine::RectTransform>> rect_;
    // Used twice: locked by the sequence, unlocked by the OnComplete handler.
    Uncopied<Engine::Ref<Engine::CanvasGroup>> group_;
};

}  // namespace Vexo
