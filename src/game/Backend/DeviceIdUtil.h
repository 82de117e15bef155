#pragma once

#include <string>

namespace Vexo {

// The device identity sent to the backend. Nothing is cached: every call asks the platform.
class DeviceIdUtil {
public:
    static std::string GetDeviceIdForBackend();
    // The Android id; where the platform bridge fails, two error lines and the platform's
    // unique device identifier instead.
    static std::string GetRawAndroidDeviceId();
    static std::string GetDeviceIdForAds();
};

}  // namespace Vexo
