#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/Framework/Pooling/IEnableDisableHandler.h"

namespace Vexo::Engine {
class Canvas;
}

namespace Vexo {

class CanvasAnimation;

// Shows and hides screens and popups by their canvas: a show switches the canvas on and
// starts the view's show animation without waiting for it; a hide plays the hide animation to
// its end and only then switches the canvas off. The scene object itself stays active. Objects
// without a canvas go to the fallback handler. One instance serves every view.
//
// A show during a running hide wins: when that hide ends, the canvas stays on.
class CanvasEnableDisableHandler final : public IEnableDisableHandler {
public:
    static constexpr std::string_view FullTypeName = "Vexo.UI.CanvasEnableDisableHandler";

    explicit CanvasEnableDisableHandler(std::shared_ptr<IEnableDisableHandler> fallback = nullptr)
        : fallback_(std::move(fallback)) {}

    std::shared_ptr<IEnableDisableHandler> FallbackHandler() const override { return fallback_; }
    void SetFallbackHandler(std::shared_ptr<IEnableDisableHandler> fallback) {
        fallback_ = std::move(fallback);
    }

    Task<void> Enable(Engine::SceneObject& obj) override;
    Task<void> Disable(Engine::SceneObject& obj) override;

private:
    static Task<void> HideThenSwitchOff(Engine::Ref<Engine::Canvas> canvas,
                                        Engine::Ref<CanvasAnimation> animation, std::uint64_t shows,
                                        Task<void> hide);

    std::shared_ptr<IEnableDisableHandler> fallback_;
};

}  // namespace Vexo
