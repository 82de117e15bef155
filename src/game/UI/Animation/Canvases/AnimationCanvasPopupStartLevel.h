#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The level-start popup: its main window slides and its ranking window (stretched between
// vertical anchors) slides between insets; both take input once the show has ended.
class AnimationCanvasPopupStartLevel
    : public Engine::TemplateComponent<AnimationCanvasPopupStartLevel, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupStartLevel";

    Engine::Ref<Engine::RectTransform> windowMainRoot;
    Engine::Vector2 positionMainShown;
    Engine::Vector2 positionMainHidden;
    Engine::Ref<Engine::RectTransform> windowRankingRoot;
    Engine::Vector2 vOffsetsRankingShown;
    Engine::Vector2 vOffsetsRankingHidden;
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(
            AnimationCanvasPopupStartLevel, windowMainRoot, positionMainShown, positionMainHidden,
            windowRankingRoot, vOffsetsRankingShown, vOffsetsRankingHidden, timeToShow, timeToHide);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupStartLevel() = default;
    AnimationCanvasPopupStartLevel(const AnimationCanvasPopupStartLevel&) = default;

protected:
    // The show's timeline with the two windows and the two interactable steps, eased by
    // `ease`; the presets are set when it returns. Throws before any tween starts when a
    // window root lacks its canvas group.
    Sequence BuildShow(std::string_view owner, Ease ease);
    Sequence BuildHide(std::string_view owner, Ease ease);
};

}  // namespace Vexo
