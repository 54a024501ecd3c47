/*
 * Copies SDL surfaces into premultiplied ARGB bitmaps, and lends opaque bitmaps back to SDL
 * without a copy, for reading or for saving as PNG.
 */
#include "sdl/Surfaces.h"

#include "platform/runtime/Error.h"

#include <SDL_image.h>

namespace quelmar::host {

Bitmap takeSurface(SDL_Surface* surface)
{
    // Owned before the checks, so that the early return frees an unusable surface too; unique_ptr
    // skips its deleter for null.
    const Owned<SDL_Surface> owned(surface, SDL_FreeSurface);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    const int pitch = bitmap.width() * static_cast<int>(sizeof(Pixel));
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), pitch);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), pitch);
    return bitmap;
}

Owned<SDL_Surface> surfaceOver(const Bitmap& bitmap)
{
    const int pitch = bitmap.width() * static_cast<int>(sizeof(Pixel));
    auto* pixels = const_cast<Pixel*>(bitmap.row(0));
    // The surface borrows the pixels, so the bitmap must outlive it. RGB888 has no alpha channel,
    // so the top byte of a pixel is ignored.
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width(), bitmap.height(), 32, pitch, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface};
}

void savePng(const Bitmap& bitmap, const std::string& file)
{
    const auto surface = surfaceOver(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error("cannot write " + file + ": " + SDL_GetError());
}

} // namespace quelmar::host
