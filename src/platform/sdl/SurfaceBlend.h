#pragma once
// Blending onto a software frame (an ARGB8888 surface) with pixman, where SDL's own surface
// code is slow or inexact: translucent fills, which SDL blends one pixel at a time (a dimmed
// screen took 8 ms at 1080x1920), and scaled pictures, which SDL samples from a different
// origin once the blit is clipped, so a picture redrawn in part (a damaged region) would not
// match the same picture drawn whole. Every destination pixel here takes the same value
// whatever the clip. Used by SdlRenderer when it draws straight onto its surface.
#include <SDL.h>

#include <cstdint>

#include "platform/Math.h"

union pixman_image;

namespace surface_blend {

// Whether `target` is a surface these functions draw on.
bool Supports(const SDL_Surface* target);

// Blends `c` over each rectangle (SDL's coordinates, y down), within `clip` when given.
void FillRects(SDL_Surface* target, const SDL_Rect* rects, int count, Color c, const SDL_Rect* clip);

// Sets every pixel of `r` (within `clip` when given) to the opaque colour `c`, as SDL_FillRect
// would; SDL's own fill wrote most of a redraw's thin pieces one pixel at a time.
void FillOpaque(SDL_Surface* target, SDL_Rect r, Color c, const SDL_Rect* clip);

// `picture` (ARGB8888) resampled to w x h as Composite would draw it there: a picture cached
// for one size is then copied pixel for pixel. nullptr when it cannot be made.
SDL_Surface* Resample(SDL_Surface* picture, int w, int h);

// A picture ready to be scaled by Composite: `picture` (ARGB8888, not premultiplied) with
// `tint` multiplied in, as SDL's colour modulation does. nullptr when it cannot be made.
pixman_image* MakeSource(SDL_Surface* picture, Color tint);
void Release(pixman_image* source);

// Draws `source` stretched over `to` with `alpha` (SDL's alpha modulation), within `clip` when
// given. Each pixel takes the source pixel under its centre, as SDL's scaled blit does.
void Composite(SDL_Surface* target, pixman_image* source, const SDL_Rect& to, std::uint8_t alpha, const SDL_Rect* clip);

}  // namespace surface_blend
