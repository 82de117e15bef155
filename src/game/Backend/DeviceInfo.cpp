/*
 * Formats the platform's device facts as text and classes the device as phone or tablet; the
 * diagonal and type queries read the current screen and pass it to rules that take plain numbers.
 */
#include "game/Backend/DeviceInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/DeviceFacts.h"

namespace Vexo {

std::string DeviceInfo::Model() {
    return Engine::DeviceFacts::Model();
}

std::string DeviceInfo::OS() {
    return Engine::DeviceFacts::OperatingSystem();
}

std::string DeviceInfo::Resolution() {
    const auto screen = Engine::DeviceFacts::CurrentScreen();
    return fmt::format("{} x {} @ {}Hz", screen.width, screen.height, screen.refreshRate);
}

float DeviceInfo::DiagonalInches(int width, int height, float dpi) {
    // A dpi of 0 (unknown) gives an infinite diagonal, as the division does.
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

// At 400 dpi, 1080 x 2400 gives about 6.58 inches, but its ratio is 2, so it is a phone; 1600 x
// 2560 at 320 dpi gives about 9.43 and ratio 1, a tablet.
DeviceType DeviceInfo::TypeOf(int width, int height, float dpi) {
    const int longer = std::max(width, height);
    const int shorter = std::min(width, height);
    // Integer division: 1.99 counts as 1. A zero side gives 0 instead of dividing by zero.
    const int ratio = shorter == 0 ? 0 : longer / shorter;
    return DiagonalInches(width, height, dpi) > 6.5f && ratio < 2 ? DeviceType::Tablet : DeviceType::Phone;
}

float DeviceInfo::DeviceDiagonalSizeInInches() {
    const auto screen = Engine::DeviceFacts::CurrentScreen();
    return DiagonalInches(screen.width, screen.height, screen.dpi);
}

DeviceType DeviceInfo::GetDeviceType() {
    const auto screen = Engine::DeviceFacts::CurrentScreen();
    return TypeOf(screen.width, screen.height, screen.dpi);
}

}  // namespace Vexo
