// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlGlyphSource.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/sdl/SdlFonts.h"

namespace tt {

// Turns a string into a mask of one coverage byte per pixel, using a font from the shared SdlFonts
// at the rounded size. SDL_ttf draws in white, and only the alpha of the result is kept. A failure
// at any step gives an empty mask.
GlyphMask SdlGlyphSource::Render(std::string_view text, float size, bool bold, bool serif) {
  TTF_Font* font = fonts_.Get(static_cast<int>(std::lround(size)), bold, serif);
  if (!font) return {};
  // A string_view need not end in a zero byte, which SDL_ttf's C string needs.
  const std::string s(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return {};
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return {};
  GlyphMask mask;
  mask.width = surface->w;
  mask.height = surface->h;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  SDL_LockSurface(surface);
  for (int y = 0; y < mask.height; ++y) {
    // The pitch is in bytes and may include padding, so each row is found through it and not from
    // the width.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < mask.width; ++x) mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = row[x] >> 24;
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return mask;
}

}  // namespace tt
