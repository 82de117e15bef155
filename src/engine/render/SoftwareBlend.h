#pragma once

#include <SDL.h>

namespace Vexo::Engine {

// The two blends that cost the most on the off-screen surface, done four pixels at a time
// with the very arithmetic of SDL's software renderer on this machine: SDL does them a pixel
// at a time, several times slower, and a dimmed backdrop or a large see-through layer blends
// most of the screen. Both work on 32-bit ARGB surfaces only, inside `clip` and the surface;
// use them only where UsableHere() said yes.
namespace SoftwareBlend {

// Whether both blends paint here the pixels SDL paints, checked once against SDL itself.
bool UsableHere();

// The pixels SDL's software renderer fills for `rect`: each value cut to a whole number, at
// least one pixel wide and high.
SDL_Rect FillRectOf(const SDL_FRect& rect);

// One colour blended over `rect`: each channel becomes destination * (255 - a) / 255 +
// colour * a / 255, the alpha destination * (255 - a) / 255 + a.
void Fill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b,
          Uint8 a);

// The `from` part of `source` (inside it) blended, pixel for pixel, with its own alpha onto
// `surface` with its top-left corner at (x, y).
void Copy(SDL_Surface& surface, const SDL_Surface& source, const SDL_Rect& from, int x, int y,
          const SDL_Rect& clip);

}  // namespace SoftwareBlend

}  // namespace Vexo::Engine
