#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Vexo::Engine {

// Drags a content rect inside a viewport. Elastic content springs back when dragged past its
// edges, Clamped content stops at them; released content glides on with inertia. Positions
// are normalised 0..1 (x: left to right, y: bottom to top).
class ScrollRect : public ComponentOf<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static constexpr std::string_view Name = "ScrollRect";
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport; its own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType type) { movement_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of velocity left after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

protected:
    void Update() override;
    void Layout() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    // Content bounds and view rect in the viewport's local space.
    bool Bounds(Rect& content, Rect& view) const;
    // How far the content must move (after moving by `delta`) to be back inside.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    Vector2 ScreenToContentParent(Vector2 screenDelta) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 previousPosition_{};
    Vector2 springVelocity_{};
    Vector2 lastReported_{};
};

}  // namespace Vexo::Engine
