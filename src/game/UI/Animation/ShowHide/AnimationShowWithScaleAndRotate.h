/*
 * Extends the growing show with a rotation that lasts as long as the growth, as both use
 * timeToScale. The input lock and Stop come from AnimationShowWithScale.
 */
#pragma once

#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"

namespace Vexo {

// The growing show, turning from one rotation to another as it grows.
class AnimationShowWithScaleAndRotate
    : public Engine::TemplateComponent<AnimationShowWithScaleAndRotate, AnimationShowWithScale> {
public:
    static constexpr std::string_view Name = "AnimationShowWithScaleAndRotate";

    Engine::Vector3 rotationFrom;  // degrees
    // Where the turn ends, together with the growth.
    Engine::Vector3 rotationTo;

    // Builds on the parent's list, which already holds timeToScale.
    static auto TemplateFields() {
        return std::tuple_cat(
            AnimationShowWithScale::TemplateFields(),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationShowWithScaleAndRotate, rotationFrom, rotationTo));
    }

    AnimationShowWithScaleAndRotate() = default;
    AnimationShowWithScaleAndRotate(const AnimationShowWithScaleAndRotate&) = default;

protected:
    Tween PlayTween() override;
};

}  // namespace Vexo
