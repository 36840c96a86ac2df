// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tt {

// Copies the current render target into a 32-bit surface of the renderer's output size and writes
// that as a PNG. Once the surface exists, success and failure both pass through the one
// SDL_FreeSurface.
std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return SDL_GetError();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return SDL_GetError();
  std::string error;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, surface->pixels, surface->pitch) != 0 ||
      IMG_SavePNG(surface, path.c_str()) != 0) {
    error = SDL_GetError();
  }
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace tt
