/*
 * Turns the shared row-or-column layout into a row: with IsVertical false, children follow each
 * other along axis 0 and share axis 1.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Vexo::Engine {

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    static constexpr std::string_view Name = "HorizontalLayoutGroup";
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

protected:
    bool IsVertical() const override { return false; }
};

}  // namespace Vexo::Engine
