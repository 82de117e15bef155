/*
 * Gives DeactivatorAnimation a fade to play: PlayTween builds it from timeToFade, and Stop ends it
 * through the shared animation id.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "game/UI/Animation/Base/DeactivatorAnimation.h"

namespace Vexo {

// An image or text fading out, then its object switched off.
class AnimationHideGraphic : public Engine::TemplateComponent<AnimationHideGraphic, DeactivatorAnimation> {
public:
    static constexpr std::string_view Name = "AnimationHideGraphic";

    float timeToFade = 0.0f;

    // Inherited fields come first in the tuple, then the fade time.
    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationHideGraphic, timeToFade));
    }

    void Stop() override;

    AnimationHideGraphic() = default;
    AnimationHideGraphic(const AnimationHideGraphic&) = default;

protected:
    Tween PlayTween() override;

private:
    // Handed to Own when a fade is built, which yields the graphic to tween.
    Uncopied<Engine::Ref<Engine::Graphic>> graphic_;
};

}  // namespace Vexo
