#pragma once

#include "engine/scene/Component.h"

namespace Vexo::Engine {

// The root of a drawn UI tree. A root canvas covers the screen: its rect is the screen divided
// by the scale factor, and its scale is that factor, so that positions under it are screen
// pixels. Switching the component off hides everything under it. Root canvases draw over the
// scene in ascending sorting order, then in load order.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr Kind ClassKind = KindCanvas;
    static constexpr std::string_view Name = "Canvas";

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The nearest enclosing canvas is the root one when none encloses it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The scale of the root canvas (its scaler's), 1 without a scaler.
    float ScaleFactor() const;

    Canvas() = default;
    Canvas(const Canvas&) = default;

protected:
    void Layout() override;
    std::uint32_t EngineKinds() const override { return KindCanvas; }

private:
    int sortingOrder_ = 0;
};

}  // namespace Vexo::Engine
