#pragma once

#include <SDL.h>

#include "engine/scene/Math.h"
#include "engine/scene/Screen.h"

namespace Vexo::Engine::SdlPointerEvents {

// Screen pixels from the lower-left corner for a window point (pixels from the top-left).
inline Vector2 WindowPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::Height()) - static_cast<float>(y)};
}

// Finger ids are 64-bit; inputs keep their low bits, which are never negative (the mouse's).
inline int FingerId(const SDL_TouchFingerEvent& finger) {
    return static_cast<int>(finger.fingerId & 0x3fffffff);
}

// Fingers come with normalised positions.
inline Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) {
    const float height = static_cast<float>(Screen::Height());
    return {finger.x * static_cast<float>(Screen::Width()), height - finger.y * height};
}

}  // namespace Vexo::Engine::SdlPointerEvents
