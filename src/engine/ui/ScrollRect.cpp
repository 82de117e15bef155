/*
 * Turns pointer drags into anchored positions of the content and brings the content back when it
 * leaves the viewport. OnBeginDrag records where pointer and content started, OnDrag places the
 * content from those two points, and Update moves released content by spring or inertia. They
 * share Offset, which gives the correction needed on each axis and rests on Bounds measuring the
 * content in the viewport's local space. Layout clamps again and raises OnValueChanged when the
 * normalised position differs from the last one reported.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {

namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// The rubber band: the further past the edge, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result levels off towards viewSize and keeps the sign of the input. With a view of 100,
    // being 100 past the edge gives about 35, and 1000 past gives about 85.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x. For a step of zero or more it stays within 0 to 1, so a long frame cannot
    // make the spring diverge.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // True when this step reached or crossed the target from either side; the value then lands on
    // the target and stops, so it does not swing back.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}
}  // namespace

// Copies the settings and the two references only. Drag state, velocities, the last reported
// position and the OnValueChanged handlers start from their defaults, so a copy made during a drag
// is not itself dragging.
ScrollRect::ScrollRect(const ScrollRect& other)
    : ComponentOf(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content_.Remap(map);
    viewport_.Remap(map);
}

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = viewport_.Get()) return v;
    return GetRectTransform();
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    const RectTransform* c = content_.Get();
    const RectTransform* v = Viewport();
    if (c == nullptr || v == nullptr) return false;
    view = v->GetRect();
    const Affine2D toView = v->WorldToLocal();
    const auto corners = c->WorldCorners();
    // The box around all four converted corners, so content that is rotated or scaled against the
    // viewport still gets axis-aligned bounds.
    Vector2 lo = toView.Apply(corners[0]), hi = lo;
    for (const auto& corner : corners) {
        const Vector2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, about its pivot.
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = Axis(hi, axis) - Axis(lo, axis);
        const float viewSize = axis == 0 ? view.width : view.height;
        if (size < viewSize) {
            const float grow = viewSize - size;
            // Content of 60 in a view of 100 grows by 40; with a pivot of 0.25 the low edge moves
            // 10 down and the high edge 30 up.
            SetAxis(lo, axis, Axis(lo, axis) - grow * Axis(pivot, axis));
            SetAxis(hi, axis, Axis(hi, axis) + grow * (1.0f - Axis(pivot, axis)));
        }
    }
    content = Rect::MinMax(lo, hi);
    return true;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    Rect content, view;
    if (!Bounds(content, view)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const float lo = Axis(content.Min(), axis) + Axis(delta, axis);
        const float hi = Axis(content.Max(), axis) + Axis(delta, axis);
        const float viewLo = Axis(view.Min(), axis), viewHi = Axis(view.Max(), axis);
        // For a view of 0..100, content at 10..210 gives -10 and content at -150..50 gives +50.
        // Bounds has already grown small content to the view's size, so a gap opens at one edge at
        // a time.
        if (lo > viewLo)
            SetAxis(offset, axis, viewLo - lo);
        else if (hi < viewHi)
            SetAxis(offset, axis, viewHi - hi);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    Vector2 current = c->AnchoredPosition();
    // A locked axis keeps its present coordinate here, so drag, spring and inertia need no check
    // of their own before they write.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
}

Vector2 ScrollRect::ScreenToContentParent(Vector2 screenDelta) const {
    const RectTransform* c = content_.Get();
    const Transform* parent = c != nullptr ? c->Parent() : nullptr;
    return parent != nullptr ? parent->WorldToLocal().ApplyVector(screenDelta) : screenDelta;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsActiveAndEnabled() || content_.Get() == nullptr) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = event.position;
    contentStart_ = content_->AnchoredPosition();
    previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || content_.Get() == nullptr) return;
    // Measured from the start of the drag rather than from the last event, so the resistance added
    // below does not pile up from one event to the next.
    Vector2 position = contentStart_ + ScreenToContentParent(event.position - pointerStart_);
    const Vector2 offset = Offset(position - content_->AnchoredPosition());
    if (movement_ == MovementType::Clamped) {
        position += offset;
    } else if (movement_ == MovementType::Elastic) {
        Rect content, view;
        if (Bounds(content, view)) {
            // Adding the offset puts the content on the edge, and subtracting the rubber delta
            // lets part of the pull through: with a view of 100 and an offset of -50, the content
            // ends about 22 past the edge.
            if (offset.x != 0.0f) position.x = position.x + offset.x - RubberDelta(offset.x, view.width);
            if (offset.y != 0.0f) position.y = position.y + offset.y - RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Update() {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const float dt = static_cast<float>(Time::Clock().UnscaledDeltaTime());
    // The drag speed below divides by dt, so a frame without elapsed time is skipped; the negated
    // test rejects NaN as well.
    if (!(dt > 0.0f)) return;
    const Vector2 offset = Offset({});
    Vector2 position = c->AnchoredPosition();
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis);
            if (movement_ == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float spring = Axis(springVelocity_, axis);
                const float target = Axis(position, axis) + Axis(offset, axis);
                SetAxis(position, axis, SmoothDamp(Axis(position, axis), target, spring, elasticity_, dt));
                SetAxis(springVelocity_, axis, spring);
                // The spring takes over this axis, so the glide ends instead of pushing against
                // it.
                v = 0.0f;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 falls to about 367 after half a second. Speeds below 1 are cut
                // to zero, or the glide would creep on.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                SetAxis(position, axis, Axis(position, axis) + v * dt);
                SetAxis(springVelocity_, axis, 0.0f);
            } else {
                v = 0.0f;
            }
            SetAxis(velocity_, axis, v);
        }
        if (movement_ == MovementType::Clamped) {
            // The glide may cross an edge within this very step, so the correction is measured for
            // the new position, not the current one.
            const Vector2 back = Offset(position - c->AnchoredPosition());
            position += back;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia_) {
        const Vector2 moved = (c->AnchoredPosition() - previousPosition_) / dt;
        // Blends in the frame's speed by dt * 10, a fifth at 0.02 seconds, so one jerky frame does
        // not decide the release speed. The cap keeps frames longer than 0.1 seconds from
        // overshooting the blend.
        velocity_ = Vector2::Lerp(velocity_, moved, std::min(1.0f, dt * 10.0f));
    }
    previousPosition_ = c->AnchoredPosition();
}

void ScrollRect::Layout() {
    // Clamped content goes back inside at once when its size or the view's changed.
    if (movement_ == MovementType::Clamped && !dragging_) {
        if (RectTransform* c = content_.Get()) {
            const Vector2 offset = Offset({});
            if (offset != Vector2{}) SetContentPosition(c->AnchoredPosition() + offset);
        }
    }
    const Vector2 now = NormalizedPosition();
    if (now != lastReported_) {
        // Stored before raising, so the handlers run with the new value already recorded.
        lastReported_ = now;
        OnValueChanged.Raise(now);
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect content, view;
    if (!Bounds(content, view)) return {};
    Vector2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        if (range <= 0.0f) {
            // With no room to scroll there is no fraction to compute, so the axis reports 1 when
            // the content reaches below the view's low edge and 0 otherwise.
            SetAxis(out, axis, Axis(view.Min(), axis) > Axis(content.Min(), axis) ? 1.0f : 0.0f);
            continue;
        }
        // A view of 0..100 over content at -50..250 has a range of 200 and gives 50 / 200 = 0.25.
        SetAxis(out, axis, (Axis(view.Min(), axis) - Axis(content.Min(), axis)) / range);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    Rect content, view;
    if (c == nullptr || !Bounds(content, view)) return;
    Vector2 anchored = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        if (range <= 0.0f) continue;
        // The inverse of NormalizedPosition: 0.25 over a range of 200 wants the content's low edge
        // 50 below the view's. The result is written directly, so an axis locked against dragging
        // moves too.
        const float wantedMin = Axis(view.Min(), axis) - std::clamp(Axis(position, axis), 0.0f, 1.0f) * range;
        SetAxis(anchored, axis, Axis(anchored, axis) + (wantedMin - Axis(content.Min(), axis)));
    }
    c->SetAnchoredPosition(anchored);
    velocity_ = {};
}

}  // namespace Vexo::Engine
