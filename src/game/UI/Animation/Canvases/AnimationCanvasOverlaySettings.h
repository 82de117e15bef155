#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The settings overlay's buttons sliding in and out over a background that stays on. Show
// and hide each stop the other where it is.
class AnimationCanvasOverlaySettings final
    : public Engine::TemplateComponent<AnimationCanvasOverlaySettings, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasOverlaySettings";

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::RectTransform> buttonRoot;
    Engine::Vector2 positionShown;
    Engine::Vector2 positionHidden;
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasOverlaySettings, backgroundImage, buttonRoot,
                                             positionShown, positionHidden, timeToShow, timeToHide);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasOverlaySettings() = default;
    AnimationCanvasOverlaySettings(const AnimationCanvasOverlaySettings&) = default;
};

}  // namespace Vexo
