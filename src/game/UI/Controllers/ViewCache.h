#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "game/Debug.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/UI/CanvasEnableDisableHandler.h"

namespace Vexo {

// Keeps one popup view spawned between openings. Prewarm spawns the view and hides it at
// once; each ViewScope shows it with its animation and hides it again when disposed. A scope
// taken without a prewarm spawns the view for that opening only.
template <class T>
class ViewCache {
public:
    static constexpr std::string_view TypeName = "ViewCache`1";

    // The cached view; none until the first prewarm.
    const Engine::Ref<T>& View() const { return view_; }
    void SetView(Engine::Ref<T> view) { view_ = std::move(view); }

    // Raised each time a view scope has finished hiding the view.
    Engine::Event<> OnViewDisabled;

    // Spawns the view (the spawner shows and initialises it) and hides it at once, without
    // animation. Disposing the scope disposes the view.
    Task<DisposableAction> Prewarm() {
        auto view = co_await Spawner::SpawnAsync<T>();
        view_ = view;
        co_return DisposableAction::Scope(
            [view] {
                // The spawner has initialised the view already: a second Init would restart
                // whatever listens to OnInit.
                if (T* target = view.Get()) {
                    if (auto* canvas = target->template GetComponent<Engine::Canvas>()) {
                        canvas->SetEnabled(false);
                    } else {
                        Async::Forget(EnableDisableHandler()->Disable(target->Owner()), TypeName);
                    }
                }
                Debug::Log("[" + std::string(TypeName) + "] Init<" + std::string(T::Name) + ">()");
            },
            [view] {
                if (T* target = view.Get()) target->Dispose();
                Debug::Log("[" + std::string(TypeName) + "] Dispose<" + std::string(T::Name) + ">()");
            });
    }

    // Shows the cached view (prewarming first when there is none) and answers the scope that
    // hides it again.
    Task<DisposableAction> ViewScope() {
        std::optional<DisposableAction> prewarmScope;
        if (!view_) prewarmScope = co_await Prewarm();
        const Engine::Ref<T> view = view_;
        if (T* target = view.Get()) co_await EnableDisableHandler()->Enable(target->Owner());
        co_return DisposableAction::Scope(nullptr, [this, view, prewarmScope]() mutable {
            if (T* target = view.Get()) {
                const Task<void> hide = EnableDisableHandler()->Disable(target->Owner());
                hide.OnCompleted([this, hide] {
                    if (hide.IsCompletedSuccessfully()) OnViewDisabled.Raise();
                });
                Async::Forget(hide, TypeName);
            }
            if (prewarmScope) prewarmScope->Dispose();
        });
    }

    // The handler pair every cache of T uses.
    static const std::shared_ptr<IEnableDisableHandler>& EnableDisableHandler() {
        static const std::shared_ptr<IEnableDisableHandler> handler =
            std::make_shared<CanvasEnableDisableHandler>(std::make_shared<SceneObjectEnableDisableHandler>());
        return handler;
    }

private:
    Engine::Ref<T> view_;
};

}  // namespace Vexo
