/*
 * Lets an object state its own layout sizes, or leave the layout altogether, without changing its
 * other components. LayoutSizes::Of reads the sizes, and LayoutGroup::RectChildren reads the
 * ignore flag.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Vexo::Engine {

// Overrides the sizes an element asks for; a negative value leaves the other components' answer.
class LayoutElement : public ComponentOf<LayoutElement>, public ILayoutElement {
public:
    static constexpr std::string_view Name = "LayoutElement";

    // Takes effect only while this component is enabled; a disabled one leaves the object in the
    // layout.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    // Masking the axis keeps the index within the two-element array.
    void SetMinSize(int axis, float value) { min_[axis & 1] = value; }
    void SetPreferredSize(int axis, float value) { preferred_[axis & 1] = value; }
    void SetFlexibleSize(int axis, float value) { flexible_[axis & 1] = value; }

    float MinSize(int axis) const override { return min_[axis & 1]; }
    float PreferredSize(int axis) const override { return preferred_[axis & 1]; }
    float FlexibleSize(int axis) const override { return flexible_[axis & 1]; }
    // Beats the default priority of 0, so a value set here wins even when it is smaller.
    int LayoutPriority() const override { return 1; }

    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

private:
    bool ignoreLayout_ = false;
    // Negative means no answer, so a newly added component changes no size until a setter is
    // called.
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
};

}  // namespace Vexo::Engine
