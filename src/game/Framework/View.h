#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Framework/Disposables/DisposableChunk.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/Framework/Pooling/IInitable.h"

namespace Vexo {

// The base of every visual component of the game: a screen, a popup, a map piece. A view
// lives on an object spawned from the template keyed by its class name; Dispose hides it,
// destroys its object and releases its template through the spawner.
//
// Concrete views derive through Engine::TemplateComponent<TheView, View> and declare their
// template fields there.
class View : public Engine::Component, public IInitable, public IDisposable {
public:
    static inline bool IsDebugging = false;

    // Valid from Init until the end of Dispose.
    bool IsValid() const { return isValid_; }
    void SetIsValid(bool valid) { isValid_ = valid; }

    // Disposables that live as long as the view; Dispose disposes them first.
    DisposableChunk& GetDisposableChunk() { return disposableChunk_; }

    // When set, Dispose only disposes the chunk: the view stays valid and on screen.
    bool IsDisposeSuspended() const { return isDisposeSuspended_; }
    void SetIsDisposeSuspended(bool suspended) { isDisposeSuspended_ = suspended; }
    void SuspendDispose() { isDisposeSuspended_ = true; }

    // Raised by every Init / every Dispose; subscribers are kept.
    Engine::Event<> OnInit;
    Engine::Event<> OnDispose;
    // Raised once the view's object is gone, then emptied. A subscriber makes Dispose wait
    // for the return to the spawner before OnDispose.
    Engine::Event<> AfterDispose;

    void Init() override;
    // Returns to its caller at the first wait that does not complete at once (the return to
    // the spawner, when AfterDispose has a subscriber); the remaining steps follow when it
    // ends. An error in a step ends the disposal there and is logged.
    void Dispose() override;

protected:
    View() = default;
    // A copy (a spawn clones the template) starts with no subscribers and an empty chunk.
    View(const View& other) : Engine::Component(other) {}

private:
    static Task<void> DisposeRoutine(std::shared_ptr<View> self);

    bool isValid_ = false;
    bool isDisposeSuspended_ = false;
    DisposableChunk disposableChunk_;
};

}  // namespace Vexo
