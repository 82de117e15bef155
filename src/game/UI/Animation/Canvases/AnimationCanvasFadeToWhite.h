#pragma once

#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The white fader: transparent when shown, fading to opaque white over its view's Duration
// when hidden.
class AnimationCanvasFadeToWhite final
    : public Engine::TemplateComponent<AnimationCanvasFadeToWhite, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasFadeToWhite";

    Engine::Ref<Engine::Image> faderImage;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasFadeToWhite, faderImage);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasFadeToWhite() = default;
    AnimationCanvasFadeToWhite(const AnimationCanvasFadeToWhite&) = default;
};

}  // namespace Vexo
