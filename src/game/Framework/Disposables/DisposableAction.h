#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/Framework/Disposables/IDisposable.h"

namespace Vexo {

// A scoped change: whatever the scope set up is undone by Dispose. Copies share one list of
// actions, so the scope can be handed around by value. Dispose does not remove the actions:
// a second Dispose runs them again. Nothing disposes behind the caller's back.
class DisposableAction final : public IDisposable {
public:
    DisposableAction();

    // Runs `onCreate` at once (when given) and returns a scope whose Dispose runs `onDispose`.
    static DisposableAction Scope(const std::function<void()>& onCreate, std::function<void()> onDispose);

    Engine::Event<>& OnDispose();

    void Dispose() override;

private:
    std::shared_ptr<Engine::Event<>> onDispose_;  // shared by every copy
};

}  // namespace Vexo
