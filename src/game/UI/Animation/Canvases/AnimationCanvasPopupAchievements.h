/*
 * Declares the achievements window's slide, with one pair of insets and one duration for each
 * direction.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

// The achievements window, stretched between vertical anchors, sliding between its shown and
// hidden insets.
class AnimationCanvasPopupAchievements final
    : public Engine::TemplateComponent<AnimationCanvasPopupAchievements, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupAchievements";

    Engine::Ref<Engine::RectTransform> windowRoot;
    // Insets are used instead of an anchored position because a window stretched between anchors
    // is placed by its distance from them.
    Engine::Vector2 vOffsetsShown;
    Engine::Vector2 vOffsetsHidden;
    float timeToShow = 0.0f;
    float timeToHide = 0.0f;

    // A new tunable has to be listed here as well as declared, or it stays out of the template's
    // fields.
    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasPopupAchievements, windowRoot, vOffsetsShown,
                                             vOffsetsHidden, timeToShow, timeToHide);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupAchievements() = default;
    AnimationCanvasPopupAchievements(const AnimationCanvasPopupAchievements&) = default;
};

}  // namespace Vexo
