#pragma once

#include "engine/scene/Component.h"

namespace Vexo::Engine {

// Clips its children to its rect, with no graphic of its own.
class RectMask2D : public ComponentOf<RectMask2D> {
public:
    static constexpr Kind ClassKind = KindRectMask;
    static constexpr std::string_view Name = "RectMask2D";
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindRectMask; }
};

}  // namespace Vexo::Engine
