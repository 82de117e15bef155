#pragma once

#include <string_view>

namespace Vexo {

// Facts about this build of the game that the platform would report on a phone.
struct AppInfo {
    static constexpr std::string_view Name = "Vexo";
    static constexpr std::string_view Version = "1.0.0";
    static constexpr std::string_view DeviceModel = "Desktop";
};

}  // namespace Vexo
