/*
 * Lights up a frame's faces and switches them off again after a timed wait. Play activates them
 * while it is being called, then hands their objects to ShowFor, which does the waiting. The list
 * comes from Faces, which builds it once and keeps it.
 */
#include "game/UI/Animation/Host/HostFaceAnimationFrame.h"

#include "engine/async/Scheduler.h"

namespace Vexo {

const std::vector<Engine::Ref<HostFace>>& HostFaceAnimationFrame::Faces() {
    if (!*facesBuilt_) {
        *facesBuilt_ = true;
        faces_->emplace_back(GetComponent<HostFace>());
        for (const auto& face : fallbackFaces) faces_->push_back(face);
    }
    return *faces_;
}

namespace {

// The arguments are taken by value because the coroutine can outlive the call that starts it.
Task<void> ShowFor(std::vector<Engine::Ref<Engine::SceneObject>> shown, int milliseconds,
                   CancellationToken token) {
    try {
        co_await Async::DelayRealtime(milliseconds / 1000.0, token);
    } catch (const OperationCanceled&) {
        // Cancelling only cuts the frame short.
    }
    for (auto& object : shown) {
        if (auto* o = object.Get()) o->SetActive(false);
    }
}

}  // namespace

Task<void> HostFaceAnimationFrame::Play(float speed, CancellationToken token) {
    const auto& faces = Faces();
    std::vector<Engine::Ref<Engine::SceneObject>> shown;
    std::vector<HostFace*> before;
    for (const auto& entry : faces) {
        HostFace* face = entry.Get();
        if (face == nullptr) break;
        face->Owner().SetActive(true);
        shown.emplace_back(&face->Owner());
        // At this point the list holds just the faces ahead of this one, so the first face gets an
        // empty list.
        face->SetActiveAllExcept(before);
        before.push_back(face);
    }
    if (speed <= 0.0f) speed = 1.0f;
    // A length of 0.5 at speed 2 gives 250 ms.
    const double millis = static_cast<double>(length) * 1000.0 / static_cast<double>(speed);
    // Cut to a whole number; a length no int holds is clamped rather than wrapped.
    const int wait = millis >= 2147483647.0 ? 2147483647 : (millis > 0.0 ? static_cast<int>(millis) : 0);
    return ShowFor(std::move(shown), wait, std::move(token));
}

}  // namespace Vexo
