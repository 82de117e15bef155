/*
 * Makes the shared horizontal-or-vertical layout run as a column by answering true from
 * IsVertical; it adds no state of its own.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Vexo::Engine {

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    static constexpr std::string_view Name = "VerticalLayoutGroup";
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

protected:
    bool IsVertical() const override { return true; }
};

}  // namespace Vexo::Engine
