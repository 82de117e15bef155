/*
 * Asks the system afresh on each call: a Linux firmware file for the model, SDL and uname for the
 * system, SDL's display 0 for the screen. A source that fails leaves its part out or at its
 * default, and the caller gets no error.
 */
#include "engine/platform/DeviceFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace Vexo::Engine {

std::string DeviceFacts::Model() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (file) std::getline(file, model);
    return model;
}

std::string DeviceFacts::OperatingSystem() {
    std::string os = SDL_GetPlatform();
    utsname names{};
    // Appends the kernel release, giving for example "Linux 6.1.0"; if uname fails the platform
    // name stands alone.
    if (uname(&names) == 0) os += std::string(" ") + names.release;
    return os;
}

DeviceFacts::Screen DeviceFacts::CurrentScreen() {
    Screen screen;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return screen;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        screen.width = mode.w;
        screen.height = mode.h;
        screen.refreshRate = mode.refresh_rate;
    }
    // Asked separately from the mode, so either can be known without the other.
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0) screen.dpi = diagonal;
    return screen;
}

}  // namespace Vexo::Engine
