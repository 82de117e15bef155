#pragma once

#include "engine/ui/Graphic.h"
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// An image or text fading in from transparent to the alpha it had when it was created.
class AnimationShowGraphic
    : public Engine::TemplateComponent<AnimationShowGraphic, FiniteScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationShowGraphic";

    float timeToFade = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowGraphic, timeToFade));
    }

    void Stop() override;

    AnimationShowGraphic() = default;
    AnimationShowGraphic(const AnimationShowGraphic&) = default;

protected:
    void Awake() override;
    Tween PlayTween() override;

private:
    float targetAlpha_ = 1.0f;
    Uncopied<Engine::Ref<Engine::Graphic>> graphic_;
};

}  // namespace Vexo
