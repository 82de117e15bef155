#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DrawList.h"

namespace Vexo::Engine {

// Something the camera draws in scene units (outside canvases), ordered by sorting order and
// then by hierarchy order.
class Renderable2D : public Component {
public:
    static constexpr Kind ClassKind = KindRenderable2D;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Appends what to draw, in world space.
    virtual void Populate(DrawList& out) = 0;

protected:
    Renderable2D() = default;
    Renderable2D(const Renderable2D&) = default;
    std::uint32_t EngineKinds() const override { return KindRenderable2D; }

private:
    int sortingOrder_ = 0;
};

}  // namespace Vexo::Engine
