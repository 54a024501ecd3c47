// Between SDL's surfaces and our bitmaps.
#pragma once

#include "sdl/Bitmap.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace quelmar::host {

// Owns one of SDL's objects and frees it with the function given at its making.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Frees the surface. Null gives an empty bitmap.
Bitmap takeSurface(SDL_Surface* surface);

// A surface to read from, which shares the pixels of an opaque bitmap.
Owned<SDL_Surface> surfaceOver(const Bitmap& bitmap);

// The bitmap must be opaque. Raises an error when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& file);

} // namespace quelmar::host
