#pragma once

#include <string>

namespace Vexo::Engine {

// Facts about the device from SDL (and the desktop's firmware tables for its model). Texts the
// platform does not give are empty, numbers 0.
class DeviceFacts {
public:
    struct Screen {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
        // Dots per inch of the diagonal; 0 when unknown.
        float dpi = 0.0f;
    };

    static std::string Model();
    static std::string OperatingSystem();
    static Screen CurrentScreen();
};

}  // namespace Vexo::Engine
