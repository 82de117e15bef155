#pragma once

#include "engine/scene/Component.h"

namespace Vexo::Engine {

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

// Overrides the sizes an element asks for; a negative value leaves the other components' answer.
class LayoutElement : public ComponentOf<LayoutElement>, public ILayoutElement {
public:
    static constexpr std::string_view Name = "LayoutElement";

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    void SetMinSize(int axis, float value) { min_[axis & 1] = value; }
    void SetPreferredSize(int axis, float value) { preferred_[axis & 1] = value; }
    void SetFlexibleSize(int axis, float value) { flexible_[axis & 1] = value; }

    float MinSize(int axis) const override { return min_[axis & 1]; }
    float PreferredSize(int axis) const override { return preferred_[axis & 1]; }
    float FlexibleSize(int axis) const override { return flexible_[axis & 1]; }
    int LayoutPriority() const override { return 1; }

    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
};

// The sizes of one element as a layout group sees them.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;

    static LayoutSizes Of(const SceneObject& element, int axis);
};

}  // namespace Vexo::Engine
