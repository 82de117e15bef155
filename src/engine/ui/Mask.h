#pragma once

#include "engine/scene/Component.h"

namespace Vexo::Engine {

// Limits what its children draw to its rect on screen (the upright bounds of its rect
// transform): children draw inside it (their materials compare the stencil with "equal"); a
// child whose material asks for "not equal" draws outside it instead (a cut-out). The mask's
// own graphic draws unless ShowMaskGraphic is off.
class Mask : public ComponentOf<Mask> {
public:
    static constexpr Kind ClassKind = KindMask;
    static constexpr std::string_view Name = "Mask";
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

    Mask() = default;
    Mask(const Mask&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindMask; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Vexo::Engine
