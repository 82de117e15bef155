/*
 * Marks a view valid on Init and takes it through disposal as a coroutine: chunk first, then the
 * return to the spawner, then the invalid mark and OnDispose. Whether AfterDispose has subscribers
 * decides if the routine waits for that return.
 */
#include "game/Framework/View.h"

#include <string>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"

namespace Vexo {

void View::Init() {
    if (IsDebugging) Debug::Log("[" + std::string(TypeName()) + "] View init");
    isValid_ = true;
    OnInit.Raise();
}

void View::Dispose() {
    // The shared pointer passes into the coroutine and keeps the view alive across the wait, since
    // its members are still used afterwards.
    auto self = std::static_pointer_cast<View>(shared_from_this());
    Async::Forget(DisposeRoutine(std::move(self)), TypeName());
}

Task<void> View::DisposeRoutine(std::shared_ptr<View> self) {
    const std::string name = "[" + std::string(self->TypeName());
    if (IsDebugging) Debug::Log(name + "] View dispose");
    self->disposableChunk_.Dispose();
    if (self->isDisposeSuspended_) {
        if (IsDebugging) Debug::Log(name + "] View dispose SUSPENDED.");
        co_return;
    }
    auto spawner = Services::GetService<ISpawner>();
    if (self->AfterDispose.Empty()) {
        if (IsDebugging) Debug::Log(name + "] View dispose (immediate).");
        // Not awaited: the view turns invalid and OnDispose is raised without waiting for the
        // return to end.
        Async::Forget(spawner->ReturnAsync(Engine::Ref<Engine::Component>(self.get())), self->TypeName());
    } else {
        if (IsDebugging) Debug::Log(name + "] View dispose (waiting until return...).");
        co_await spawner->ReturnAsync(Engine::Ref<Engine::Component>(self.get()));
        if (IsDebugging) Debug::Log(name + "] View dispose (return complete).");
        self->AfterDispose.Raise();
        self->AfterDispose.Clear();
    }
    self->isValid_ = false;
    self->OnDispose.Raise();
}

}  // namespace Vexo
