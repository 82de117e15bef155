/*
 * Steps the virtual clock and then runs the main frame loop, so a frame's work sees the new time;
 * the other methods repeat this by count, duration or condition.
 */
#include "support/VirtualTime.h"

#include "engine/core/FrameLoop.h"
#include "engine/tween/Tween.h"

namespace Vexo::Testing {

VirtualTime::VirtualTime(Engine::DateTime utcStart)
    : clock_(std::make_shared<Engine::VirtualClock>(utcStart)) {
    // The scheduler and tween manager are shared by the whole process, so leftovers are cleared
    // before the new clock is installed.
    Engine::Scheduler::Main().CancelAll();
    Engine::TweenManager::Main().KillAll();
    Engine::Scheduler::Main().AdoptCurrentThread();
    Engine::Time::Install(clock_);
}

VirtualTime::~VirtualTime() {
    Engine::TweenManager::Main().KillAll();
    Engine::Scheduler::Main().CancelAll();
    Engine::Time::Install(nullptr);
}

void VirtualTime::Frame(double seconds) {
    clock_->Step(seconds);
    Engine::FrameLoop::Main().RunFrame();
}

void VirtualTime::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

void VirtualTime::Advance(double seconds, double frameSeconds) {
    // The small margin absorbs rounding: thirty steps of 1/30 s may add up to just under 1 s and
    // would otherwise cost an extra frame.
    const double end = clock_->Time() + seconds - 1e-9;
    while (clock_->Time() < end) Frame(frameSeconds);
}

bool VirtualTime::RunUntil(const std::function<bool()>& done, int maxFrames, double seconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame(seconds);
    }
    // The last frame may have met the condition, so it is asked once more.
    return done();
}

}  // namespace Vexo::Testing
