#pragma once

#include "engine/scene/Component.h"

namespace Vexo::Engine {

// Fits its rect transform to the screen's safe area (away from notches and rounded corners),
// once a frame in the layout pass, before its children lay out. It belongs on a full-screen
// child of a root canvas.
class SafeArea : public ComponentOf<SafeArea> {
public:
    static constexpr std::string_view Name = "SafeArea";
    SafeArea() = default;
    SafeArea(const SafeArea&) = default;

protected:
    void Layout() override;
};

}  // namespace Vexo::Engine
