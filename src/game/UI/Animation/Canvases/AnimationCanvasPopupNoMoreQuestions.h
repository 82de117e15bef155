#pragma once

#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

namespace Vexo {

// The empty-stock popup: the host, then its bubble, one after another.
class AnimationCanvasPopupNoMoreQuestions final
    : public Engine::TemplateComponent<AnimationCanvasPopupNoMoreQuestions, HostCanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasPopupNoMoreQuestions";

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;

    AnimationCanvasPopupNoMoreQuestions() = default;
    AnimationCanvasPopupNoMoreQuestions(const AnimationCanvasPopupNoMoreQuestions&) = default;
};

}  // namespace Vexo
