/*
 * Ties an animation to two lifetimes, its object's and its parent view's. Enabling the object and
 * the view's OnInit lead to the same start step, and disabling and the view's OnDispose to the
 * same stop step. An optional frame hook raises onUpdate in between.
 */
#include "game/UI/Animation/Base/ScriptableAnimation.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/View.h"

namespace Vexo {

View* ScriptableAnimation::ParentView() {
    if (View* kept = parentView_->Get()) return kept;
    View* found = Owner().GetComponentInParent<View>(true);
    *parentView_ = Engine::Ref<View>(found);
    return found;
}

void ScriptableAnimation::Play() {
    OnPlay->Raise();
}

void ScriptableAnimation::OnEnable() {
    if (View* view = ParentView()) {
        // The view can outlive this component, so its handlers go through a reference that yields
        // null once the component is gone.
        Engine::Ref<ScriptableAnimation> self(this);
        *subscribedView_ = Engine::Ref<View>(view);
        *initSubscription_ = view->OnInit.Subscribe([self] {
            if (auto* animation = self.Get()) animation->OnEnableOrViewInit();
        });
        *disposeSubscription_ = view->OnDispose.Subscribe([self] {
            if (auto* animation = self.Get()) animation->OnDisableOrViewDispose();
        });
    }
    // Runs with or without a view, so an animation outside any view still obeys playOnEnable.
    OnEnableOrViewInit();
}

void ScriptableAnimation::OnDisable() {
    // Unsubscribes from the view recorded in OnEnable and not from ParentView(), which could find
    // a different one by now.
    if (View* view = subscribedView_->Get()) {
        view->OnInit.Unsubscribe(*initSubscription_);
        view->OnDispose.Unsubscribe(*disposeSubscription_);
    }
    subscribedView_->Reset();
    OnDisableOrViewDispose();
}

void ScriptableAnimation::OnDestroy() {
    for (auto id : *hooks_) Engine::FrameLoop::Main().Remove(id);
    hooks_->clear();
}

void ScriptableAnimation::OnEnableOrViewInit() {
    if (playOnEnable) Play();
    // A handler must be on onUpdate before this point; one added later gets no frame calls until
    // the next enable or view init.
    if (!onUpdate->Empty()) StartUpdateHook();
}

void ScriptableAnimation::OnDisableOrViewDispose() {
    if (stopOnDisable) Stop();
}

void ScriptableAnimation::StartUpdateHook() {
    Engine::Ref<ScriptableAnimation> self(this);
    const auto id = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder, [self] {
        if (auto* animation = self.Get()) animation->onUpdate->Raise();
    });
    // Kept so that OnDestroy can remove the hook from the frame loop.
    hooks_->push_back(id);
    // The hook ends with the view; without one, with this component (OnDestroy).
    if (View* view = ParentView()) {
        DisposableAction end;
        end.OnDispose().Subscribe([id] { Engine::FrameLoop::Main().Remove(id); });
        view->GetDisposableChunk().Add(end);
    }
}

}  // namespace Vexo
