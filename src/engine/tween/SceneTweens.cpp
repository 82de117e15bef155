/*
 * Builds tweens that read and write properties of transforms, graphics, canvas groups and
 * materials. Each one gets a getter and a setter that hold the object weakly, the object's address
 * as target for killing, and a link that lets the manager drop the tween when the object is gone.
 * Plain properties go through Make; tweens that need another factory, or state shared between
 * getter and setter, are written out.
 */
#include "engine/tween/SceneTweens.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Vexo::Engine {
namespace {

// A handle that reaches the component only while it lives and is not destroyed.
template <class T>
class Alive {
public:
    // The aliasing constructor shares ownership with shared_from_this but points at T, so no cast
    // is needed. The component must already be owned by a shared_ptr.
    explicit Alive(T& component) : weak_(std::shared_ptr<T>(component.shared_from_this(), &component)) {}

    // Memory can outlast destruction while someone else holds the component, hence the second
    // check. The callbacks ask anew each time they run.
    T* Get() const {
        auto locked = weak_.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get();
    }
    std::weak_ptr<const void> Link() const { return weak_; }

private:
    std::weak_ptr<T> weak_;
};

// V has to be named by the caller; the rest is deduced. The null checks matter even with the link
// set, because the manager does not look at the link of a tween nested in a sequence: there a lost
// component reads as V{} and writes are dropped.
template <class V, class T, class Get, class Set>
Tween Make(T& component, V end, double duration, Get get, Set set) {
    Alive<T> alive(component);
    auto tween = Tweens::To<V>(
        [alive, get]() -> V {
            if (T* c = alive.Get()) return get(*c);
            return V{};
        },
        [alive, set](const V& value) {
            if (T* c = alive.Get()) set(*c, value);
        },
        end, duration);
    tween.SetTarget(&component).SetLink(alive.Link());
    return tween;
}

// Finds the angle that equals `to` up to whole turns and lies nearest to `from`. The result may
// leave [0, 360): from 350 to 10 the difference -340 becomes 20 and the answer is 370. An exact
// half turn goes the positive way.
float ShortestAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return from + delta;
}

}  // namespace

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, double duration) {
    return Make<Vector2>(
        rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

Tween TweenAnchorPosX(RectTransform& rect, float endX, double duration) {
    return Make<float>(
        rect, endX, duration, [](RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, const float& x) {
            // y is read afresh at each step, so a change made to it meanwhile survives.
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        });
}

Tween TweenPosition(Transform& transform, Vector3 end, double duration) {
    return Make<Vector3>(
        transform, end, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

Tween TweenScale(Transform& transform, Vector3 end, double duration) {
    return Make<Vector3>(
        transform, end, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

Tween TweenScale(Transform& transform, float end, double duration) {
    return TweenScale(transform, Vector3(end, end, end), duration);
}

Tween TweenScaleX(Transform& transform, float endX, double duration) {
    return Make<float>(
        transform, endX, duration, [](Transform& t) { return t.LocalScale().x; },
        [](Transform& t, const float& x) {
            const Vector3 s = t.LocalScale();
            t.SetLocalScale({x, s.y, s.z});
        });
}

Tween TweenScaleBy(Transform& transform, Vector3 by, double duration) {
    Alive<Transform> alive(transform);
    // Make is bound to Tweens::To, so this relative tween repeats its target and link steps by
    // hand.
    auto tween = Tweens::By<Vector3>(
        [alive] {
            if (Transform* t = alive.Get()) return t->LocalScale();
            return Vector3{};
        },
        [alive](const Vector3& v) {
            if (Transform* t = alive.Get()) t->SetLocalScale(v);
        },
        by, duration);
    tween.SetTarget(&transform).SetLink(alive.Link());
    return tween;
}

Tween TweenLocalRotation(Transform& transform, Vector3 endDegrees, double duration) {
    // Tweens a progress from 0 to 1: reading its start (when the tween starts) also takes the
    // start angles, and moves the end next to them so that each axis turns the short way.
    struct Turn {
        Vector3 start;
        Vector3 end;
    };
    Alive<Transform> alive(transform);
    // Shared because the getter fills it and the setter reads it, each through its own copy of the
    // pointer.
    auto turn = std::make_shared<Turn>();
    auto tween = Tweens::To<float>(
        [alive, turn, endDegrees] {
            if (Transform* t = alive.Get()) {
                const Vector3 start = t->LocalRotation().EulerAngles();
                *turn = {start,
                         {ShortestAngle(start.x, endDegrees.x), ShortestAngle(start.y, endDegrees.y),
                          ShortestAngle(start.z, endDegrees.z)}};
            }
            return 0.0f;
        },
        [alive, turn](const float& progress) {
            if (Transform* t = alive.Get()) {
                // Blends from the stored angles, so rounding does not add up from step to step. An
                // ease that passes 1 turns beyond the end angles.
                t->SetLocalRotation(
                    Quaternion::FromEuler(turn->start + (turn->end - turn->start) * progress));
            }
        },
        1.0f, duration);
    tween.SetTarget(&transform).SetLink(alive.Link());
    return tween;
}

// Tweens the angle turned so far, so 720 makes two full turns. The rotation is rebuilt from one
// angle about z, so a tilt about x or y is not kept.
Tween TweenLocalTurnZ(Transform& transform, float degrees, double duration) {
    Alive<Transform> alive(transform);
    auto start = std::make_shared<float>(0.0f);
    auto tween = Tweens::To<float>(
        [alive, start] {
            if (Transform* t = alive.Get()) *start = t->LocalAngle();
            return 0.0f;
        },
        [alive, start](const float& turned) {
            if (Transform* t = alive.Get()) t->SetLocalRotation(Quaternion::FromEulerZ(*start + turned));
        },
        degrees, duration);
    tween.SetTarget(&transform).SetLink(alive.Link());
    return tween;
}

Tween TweenColor(Graphic& graphic, Color end, double duration) {
    return Make<Color>(
        graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); });
}

Tween TweenAlpha(Graphic& graphic, float endAlpha, double duration) {
    return Make<float>(
        graphic, endAlpha, duration, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, const float& a) { g.SetAlpha(a); });
}

Tween TweenAlpha(CanvasGroup& group, float endAlpha, double duration) {
    return Make<float>(
        group, endAlpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

Tween TweenFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                 double duration) {
    // Held weakly, so a running tween does not keep the material alive. A null material gives a
    // link that has expired from the start, and the manager kills the tween at its first update.
    std::weak_ptr<Material> weak = material;
    auto tween = Tweens::To<float>(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](const float& v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        end, duration);
    tween.SetTarget(material.get()).SetLink(weak);
    return tween;
}

Tween TweenFloat(const std::shared_ptr<Material>& material, std::string property, float from, float end,
                 double duration) {
    std::weak_ptr<Material> weak = material;
    auto tween = Tweens::FromTo<float>(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](const float& v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        from, end, duration);
    tween.SetTarget(material.get()).SetLink(weak);
    return tween;
}

}  // namespace Vexo::Engine
