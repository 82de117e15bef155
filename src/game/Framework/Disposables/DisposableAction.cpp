#include "game/Framework/Disposables/DisposableAction.h"

namespace Vexo {

DisposableAction DisposableAction::Scope(const std::function<void()>& onCreate,
                                         std::function<void()> onDispose) {
    if (onCreate) onCreate();
    DisposableAction scope;
    if (onDispose) scope.OnDispose().Subscribe(std::move(onDispose));
    return scope;
}

Engine::Event<>& DisposableAction::OnDispose() {
    if (!onDispose_) onDispose_ = std::make_shared<Engine::Event<>>();
    return *onDispose_;
}

void DisposableAction::Dispose() {
    if (onDispose_) onDispose_->Raise();
}

}  // namespace Vexo
