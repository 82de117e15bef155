#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Vexo {

class CanvasEnableDisableHandler;

// The show and hide of a screen or popup, on the root of its template beside the canvas. The
// canvas handler starts the show right after switching the canvas on and never waits for it;
// it waits for the hide before switching the canvas off, so a hide's task must end only when
// the hide has fully played.
//
// Every hide begins by reading SkipDisableAnimation(): when that yields true the task ends at
// once and nothing moves, stops or locks. A show never reads or changes the flag.
class CanvasAnimation : public Engine::Component {
public:
    // When set, the next hide of this animation is skipped (the flag is then cleared).
    bool SkipNextDisable() const { return skipNextDisable_; }
    void SetSkipNextDisable(bool skip) { skipNextDisable_ = skip; }

    // A one-shot read: answers the flag and clears it.
    bool SkipDisableAnimation() {
        const bool skip = skipNextDisable_;
        skipNextDisable_ = false;
        return skip;
    }

    // The show animation.
    virtual Task<void> AfterCanvasEnabled() = 0;
    // The hide animation; ends when the hide has played.
    virtual Task<void> BeforeCanvasDisabled() = 0;

protected:
    CanvasAnimation() = default;
    CanvasAnimation(const CanvasAnimation& other)
        : Engine::Component(other), skipNextDisable_(other.skipNextDisable_) {}

private:
    friend class CanvasEnableDisableHandler;

    bool skipNextDisable_ = false;
    // Counts the shows, so that a hide that ends after a later show leaves the canvas on.
    std::uint64_t shows_ = 0;
};

}  // namespace Vexo
