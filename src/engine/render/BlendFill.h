#pragma once

#include <SDL.h>

namespace Vexo::Engine {

// Blends one colour over a rectangle of a 32-bit ARGB surface, with the very arithmetic of
// SDL's software renderer (each channel: destination * (255 - a) / 255 + colour * a / 255, the
// alpha: destination * (255 - a) / 255 + a), four pixels at a time. SDL does it a pixel and a
// division at a time, ten times slower, and a dimmed backdrop blends the whole screen.
// Only inside `clip` and the surface; nothing for another pixel format.
// The pixels SDL's software renderer fills for `rect`: each value cut to a whole number, at
// least one pixel wide and high.
SDL_Rect FillRectOf(const SDL_FRect& rect);

void BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b,
               Uint8 a);

}  // namespace Vexo::Engine
