// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlPictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tt {

std::string SavePng(const std::vector<std::uint32_t>& argb, int width, int height, const std::string& path) {
  // SDL only reads the pixels, but its interface takes them as writable.
  void* pixels = const_cast<std::uint32_t*>(argb.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return SDL_GetError();
  const std::string error = IMG_SavePNG(surface, path.c_str()) == 0 ? "" : SDL_GetError();
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace tt
