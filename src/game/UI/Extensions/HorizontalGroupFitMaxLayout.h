#pragma once

#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace Vexo {

// A horizontal layout group that asks for no more than its caps: its preferred width and
// height are its own, or the cap when that is smaller. It lays its children out as any
// horizontal group does.
class HorizontalGroupFitMaxLayout final
    : public Engine::TemplateComponent<HorizontalGroupFitMaxLayout, Engine::HorizontalLayoutGroup> {
public:
    static constexpr std::string_view Name = "HorizontalGroupFitMaxLayout";

    float maxWidth = 0.0f;
    float maxHeight = 0.0f;

    static auto TemplateFields() {
        using T = HorizontalGroupFitMaxLayout;
        return std::tuple_cat(VEXO_OPTIONAL_TEMPLATE_FIELDS(HorizontalGroupFitMaxLayout, maxWidth, maxHeight),
                              std::make_tuple(Engine::TemplateProperty<T, float>(
                                  "spacing", [](T& c, float v) { c.SetSpacing(v); })));
    }

    float PreferredSize(int axis) const override {
        const float own = Engine::HorizontalLayoutGroup::PreferredSize(axis);
        const float cap = axis == 0 ? maxWidth : maxHeight;
        return own < cap ? own : cap;
    }

    HorizontalGroupFitMaxLayout() = default;
    HorizontalGroupFitMaxLayout(const HorizontalGroupFitMaxLayout&) = default;
};

}  // namespace Vexo
