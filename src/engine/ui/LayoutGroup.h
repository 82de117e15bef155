#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Text.h"

namespace Vexo::Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places its active children (those not marked to ignore layout) inside its rect, once a frame
// in the layout pass, before the children lay out their own children. Children are anchored
// to the group's top-left corner. As a layout element, a group asks for what its children ask.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    // Where the children sit when they take less room than the group has.
    TextAlignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAlignment alignment) { childAlignment_ = alignment; }

    // Lays the children out now.
    virtual void Arrange() = 0;

    float FlexibleSize(int) const override { return -1.0f; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    void Layout() override { Arrange(); }

    std::vector<RectTransform*> RectChildren() const;
    // 0 at the start of the axis (left, top), 1 at its end.
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    // Places `child` at `position` from the group's top-left corner along `axis`, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    Vector2 OwnSize() const;

private:
    RectOffset padding_;
    TextAlignment childAlignment_ = TextAlignment::TopLeft;
};

}  // namespace Vexo::Engine
