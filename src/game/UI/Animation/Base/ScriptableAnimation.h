#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "game/UI/Animation/Base/MissingReference.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

class View;

// A small animation carried by a view's template: it plays and stops on request, or by
// itself when its object is enabled, and follows the life of the view that holds it (it plays
// again when the view is initialised and stops when the view is disposed, as its flags say).
class ScriptableAnimation : public Engine::Component {
public:
    bool playOnEnable = false;
    bool stopOnDisable = false;
    // Raised by Play (finite animations: when their tween starts).
    Uncopied<Engine::Event<>> OnPlay;
    // Run once a frame while the per-frame hook lives.
    Uncopied<Engine::Event<>> onUpdate;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(ScriptableAnimation, playOnEnable, stopOnDisable);
    }

    // The nearest view on this object or above it; searched again once the kept one is gone.
    View* ParentView();

    virtual void Play();
    virtual void Stop() = 0;

    // The id of every tween this animation makes: killing by it stops the animation's tweens.
    Engine::TweenId AnimationId() const { return this; }

protected:
    ScriptableAnimation() = default;
    ScriptableAnimation(const ScriptableAnimation&) = default;

    void OnEnable() final;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnEnableOrViewInit();
    virtual void OnDisableOrViewDispose();

    // A component of this object, looked up once and kept in `cache`; throws when there is none.
    template <class T>
    T& Own(Uncopied<Engine::Ref<T>>& cache, std::string_view what) {
        if (!*cache) *cache = Engine::Ref<T>(GetComponent<T>());
        return Require(cache->Get(), TypeName(), what);
    }

private:
    void StartUpdateHook();

    Uncopied<Engine::Ref<View>> parentView_;
    Uncopied<Engine::Ref<View>> subscribedView_;
    Uncopied<std::uint64_t> initSubscription_;
    Uncopied<std::uint64_t> disposeSubscription_;
    Uncopied<std::vector<Engine::FrameLoop::HookId>> hooks_;
};

}  // namespace Vexo
