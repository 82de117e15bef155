#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Task.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/View.h"

namespace Vexo {

// A spawned view seen through the contract its caller drives (a game rule that must not know
// the screen's class). The contract names the view's class (`Name`), which is also the key of
// its template; whatever component of that object implements the contract answers, so a
// headless test can register scripted views under the same names.
template <class TContract>
class ViewHandle {
public:
    ViewHandle() = default;
    ViewHandle(Engine::Ref<View> view, TContract* contract) : view_(std::move(view)), contract_(contract) {}

    // None once the view's object is destroyed.
    TContract* Get() const { return view_ ? contract_ : nullptr; }
    TContract* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    View* GetView() const { return view_.Get(); }

    // Disposes the view when it is still there; a second call does nothing.
    void Dispose() {
        if (auto* view = view_.Get()) view->Dispose();
        view_.Reset();
    }

private:
    Engine::Ref<View> view_;
    TContract* contract_ = nullptr;
};

template <class T>
concept NamedViewContract = requires {
    { T::Name } -> std::convertible_to<std::string_view>;
};

// Spawns the view whose class the contract names (or the template `key`) and answers it seen
// through the contract. A template found nowhere throws; an object without a component that
// implements the contract answers an empty handle.
template <class TContract>
Task<ViewHandle<TContract>> SpawnViewAsync(std::string key = {}) {
    std::string_view typeName;
    if constexpr (NamedViewContract<TContract>) typeName = TContract::Name;
    SpawnRequest request{std::move(key),
                         typeName,
                         [](Engine::SceneObject& object) -> Engine::Component* {
                             for (const auto& component : object.Components()) {
                                 if (component->IsDestroyed()) continue;
                                 if (dynamic_cast<TContract*>(component.get()) != nullptr &&
                                     dynamic_cast<View*>(component.get()) != nullptr)
                                     return component.get();
                             }
                             return nullptr;
                         },
                         {},
                         {},
                         nullptr,
                         std::nullopt};
    const auto spawn = Services::GetService<ISpawner>()->SpawnCoreAsync(std::move(request));
    const Engine::Ref<Engine::Component> component = co_await spawn;
    auto* view = dynamic_cast<View*>(component.Get());
    if (view == nullptr) co_return ViewHandle<TContract>();
    co_return ViewHandle<TContract>(Engine::Ref<View>(view), dynamic_cast<TContract*>(view));
}

}  // namespace Vexo
