#pragma once

#include <string>

namespace Vexo {

enum class DeviceType { Phone = 0, Tablet = 1 };

// Facts about the device for the loading log, the feedback mail and the ads.
class DeviceInfo {
public:
    static std::string Model();
    static std::string OS();
    // The current screen mode, "1080 x 1920 @ 60Hz".
    static std::string Resolution();
    static float DeviceDiagonalSizeInInches();
    static DeviceType GetDeviceType();

    // The rules on given screen facts.
    static float DiagonalInches(int width, int height, float dpi);
    static DeviceType TypeOf(int width, int height, float dpi);
};

}  // namespace Vexo
