/*
 * Switches an object's canvas on or off and runs its CanvasAnimation around that. Enable turns the
 * canvas on first and lets the show run unawaited; Disable has the hide awaited before the canvas
 * goes off. The two share the animation's shows_ counter, by which a show cancels a pending
 * switch-off. Objects with no canvas go to the fallback handler, if one is set.
 */
#include "game/UI/CanvasEnableDisableHandler.h"

#include <stdexcept>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

namespace {

constexpr std::string_view LogName = "CanvasEnableDisableHandler";

std::runtime_error NoFallback(const Engine::SceneObject& obj, std::string_view verb) {
    return std::runtime_error("[" + std::string(LogName) + "] Failed to apply " +
                              std::string(CanvasEnableDisableHandler::FullTypeName) +
                              " and no fallback handler was set --- " + obj.Name() + " cannot be " +
                              std::string(verb) + ".");
}

}  // namespace

// Waits for the hide, then switches the canvas off unless the view was shown again meanwhile
// or is gone.
Task<void> CanvasEnableDisableHandler::HideThenSwitchOff(Engine::Ref<Engine::Canvas> canvas,
                                                         Engine::Ref<CanvasAnimation> animation,
                                                         std::uint64_t shows, Task<void> hide) {
    // A hide that fails throws here, so the switch-off below is not reached.
    co_await hide;
    CanvasAnimation* still = animation.Get();
    Engine::Canvas* target = canvas.Get();
    if (target == nullptr || still == nullptr) co_return;
    // If shows_ was 3 at the hide and Enable has since made it 4, the newer show wins.
    if (still->shows_ != shows) co_return;
    target->SetEnabled(false);
}

Task<void> CanvasEnableDisableHandler::Enable(Engine::SceneObject& obj) {
    auto* canvas = obj.GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
        // The failure travels in the returned task instead of being thrown from the call.
        if (!fallback_) return Task<void>::FromException(std::make_exception_ptr(NoFallback(obj, "enabled")));
        return fallback_->Enable(obj);
    }
    canvas->SetEnabled(true);
    if (auto* animation = obj.GetComponent<CanvasAnimation>()) {
        // Counted before the show starts, so a hide still waiting sees it.
        ++animation->shows_;
        // The show is never awaited: whatever it ends with is only logged.
        try {
            Async::Forget(animation->AfterCanvasEnabled(), LogName);
        } catch (...) {
            Async::LogUnobserved(std::current_exception(), LogName);
        }
    }
    return Task<void>::CompletedTask();
}

Task<void> CanvasEnableDisableHandler::Disable(Engine::SceneObject& obj) {
    auto* canvas = obj.GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
        if (!fallback_)
            return Task<void>::FromException(std::make_exception_ptr(NoFallback(obj, "disabled")));
        return fallback_->Disable(obj);
    }
    auto* animation = obj.GetComponent<CanvasAnimation>();
    if (animation == nullptr) {
        // With no animation there is nothing to wait for, and the canvas is off before the call
        // returns.
        canvas->SetEnabled(false);
        return Task<void>::CompletedTask();
    }
    Task<void> hide;
    try {
        hide = animation->BeforeCanvasDisabled();
    } catch (...) {
        // A throw before any task exists is turned into a failed task, and the canvas is not
        // switched off.
        return Task<void>::FromException(std::current_exception());
    }
    // The count is read once BeforeCanvasDisabled has returned, so shows after that point are what
    // cancel the switch-off.
    return HideThenSwitchOff(Engine::Ref<Engine::Canvas>(canvas), Engine::Ref<CanvasAnimation>(animation),
                             animation->shows_, std::move(hide));
}

}  // namespace Vexo
