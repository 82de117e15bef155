#pragma once

#include "engine/scene/Math.h"

namespace Vexo::Engine {

// The size of the drawing surface in pixels and its safe area. Screen points are pixels from
// the lower-left corner, y up, like every position under a canvas. The renderer sets the size;
// the safe area is the whole screen unless a platform (or a test) says otherwise.
class Screen {
public:
    static int Width() { return State().width; }
    static int Height() { return State().height; }
    static Rect SafeArea();
    static void SetSize(int width, int height);
    // Pixels, lower-left origin. An empty rect means "the whole screen".
    static void SetSafeArea(Rect area) { State().safeArea = area; }

private:
    struct Data {
        int width = 1080;
        int height = 1920;
        Rect safeArea{};
    };
    static Data& State();
};

}  // namespace Vexo::Engine
