/*
 * Keeps one process-wide screen size and safe area, created on first use and shared by the static
 * accessors.
 */
#include "engine/scene/Screen.h"

namespace Vexo::Engine {

Screen::Data& Screen::State() {
    static Data data;
    return data;
}

Rect Screen::SafeArea() {
    const Data& d = State();
    // An area empty in either direction counts as unset.
    if (d.safeArea.width <= 0.0f || d.safeArea.height <= 0.0f)
        return {0.0f, 0.0f, static_cast<float>(d.width), static_cast<float>(d.height)};
    return d.safeArea;
}

void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so neither side is ever zero.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

}  // namespace Vexo::Engine
