#pragma once

namespace Vexo::Engine {

class SceneObject;

// What an element asks of a layout group along each axis (0: width, 1: height). Images, texts,
// layout groups and LayoutElement answer; the group takes the highest priority's answer.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

// The sizes of one element as a layout group sees them.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;

    static LayoutSizes Of(const SceneObject& element, int axis);
};

}  // namespace Vexo::Engine
