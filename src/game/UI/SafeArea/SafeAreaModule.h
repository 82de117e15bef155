#pragma once

namespace Vexo {

// The screen's safe area as the map reads it.
//
// Stand-in: the desktop window has no notch or status bar, so the top margin is always 0;
// the safe-area overlay that measures the device replaces it.
class SafeAreaModule {
public:
    // 1 minus the normalised top of the safe area: the share of the screen's height hidden at
    // its top. 0 when the screen has no special safe area.
    static float MarginTop() { return 0.0f; }
};

}  // namespace Vexo
