/*
 * Builds undo scopes on a shared event that Dispose raises.
 */
#include "game/Framework/Disposables/DisposableAction.h"

namespace Vexo {

DisposableAction::DisposableAction() : onDispose_(std::make_shared<Engine::Event<>>()) {}

DisposableAction DisposableAction::Scope(const std::function<void()>& onCreate,
                                         std::function<void()> onDispose) {
    // Runs before the scope exists: if it throws, the caller gets no scope and onDispose never
    // runs.
    if (onCreate) onCreate();
    DisposableAction scope;
    if (onDispose) scope.OnDispose().Subscribe(std::move(onDispose));
    return scope;
}

Engine::Event<>& DisposableAction::OnDispose() {
    return *onDispose_;
}

void DisposableAction::Dispose() {
    onDispose_->Raise();
}

}  // namespace Vexo
