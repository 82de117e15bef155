/*
 * Runs the face loop as a detached task that plays one frame after another. Play starts the task,
 * and Stop ends it through the shared cancellation source. The loop looks the component and the
 * source up again before each frame, since either may have gone while it was waiting.
 */
#include "game/UI/Animation/Host/AnimationHostFaces.h"

#include "engine/async/Scheduler.h"

namespace Vexo {

void AnimationHostFaces::Play() {
    // The task is given a Ref, not `this`, because it can outlive the component.
    Async::Forget(RunLoop(Engine::Ref<AnimationHostFaces>(this)), Name);
}

void AnimationHostFaces::Stop() {
    if (!source_->has_value()) return;
    (*source_)->Cancel();
    (*source_)->Release();
    // Emptying the source makes a second Stop a no-op and also ends the loop at its next check.
    source_->reset();
}

Task<void> AnimationHostFaces::RunLoop(Engine::Ref<AnimationHostFaces> self) {
    AnimationHostFaces* faces = self.Get();
    if (faces == nullptr) co_return;
    faces->OnPlay->Raise();
    // A flag of its own, not a test for an empty list, so the search runs once even when it finds
    // no frames.
    if (!*faces->framesCollected_) {
        *faces->framesCollected_ = true;
        for (auto* frame : faces->Owner().GetComponentsInChildren<HostFaceAnimationFrame>(true)) {
            faces->frames_->emplace_back(frame);
        }
    }
    // Returns before a source is made, so with no frames there is nothing for Stop to cancel;
    // OnPlay has been raised all the same.
    if (faces->frames_->empty()) co_return;
    *faces->source_ = CancellationSource();

    std::size_t index = 0;
    std::size_t missingInARow = 0;
    while (true) {
        // Every loop follows the newest source: a second Play's loop ends at the same Stop.
        faces = self.Get();
        if (faces == nullptr || !faces->source_->has_value() ||
            (*faces->source_)->IsCancellationRequested()) {
            co_return;
        }
        const std::size_t count = faces->frames_->size();
        HostFaceAnimationFrame* frame = (*faces->frames_)[index % count].Get();
        // Advanced before the frame is checked, so a destroyed frame is stepped over; with three
        // frames the order is 0, 1, 2, 0.
        index = (index + 1) % count;
        if (frame == nullptr) {
            // Destroyed frames are skipped; with none left there is nothing to show.
            if (++missingInARow >= count) co_return;
            // This path does not suspend, so the limit above is what keeps it from spinning
            // forever: with three destroyed frames the third miss ends the loop.
            continue;
        }
        missingInARow = 0;
        co_await frame->Play(Speed, (*faces->source_)->Token());
    }
}

}  // namespace Vexo
