// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/SdlFonts.h"

namespace tt {

// Looks up text textures by everything that shapes them, renders on a miss and drops those long
// unused. Get stamps each entry with the draw counter, which EndDraw compares and then advances,
// so EndDraw belongs once after each draw's lookups. An entry from Get stays valid through later
// lookups, until EndDraw drops it or the cache is destroyed.
SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

static int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

SdlTextCache::Entry SdlTextCache::Render(const Key& key) {
  const auto& [text, size, bold, align, wrap] = key;
  Entry entry;
  TTF_Font* font = fonts_.Get(size, bold, false);
  if (!font || text.empty()) return entry;
  ++renders_;
  const SDL_Color white{255, 255, 255, 255};
  // Alignment is state on the font, not an argument of the render call, so it is set afresh before
  // rendering.
  TTF_SetFontWrappedAlign(font, WrappedAlign(align));
  SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap))
                                  : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!surface) return entry;
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

const SdlTextCache::Entry& SdlTextCache::Get(const std::string& text, int pixelSize, bool bold, TextAlign align,
                                             int wrapWidth) {
  Key key{text, pixelSize, bold, align, wrapWidth};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry made = Render(key);
    // An entry with a null texture is stored too, so a failed render is not repeated on every
    // draw.
    it = entries_.emplace(std::move(key), made).first;
  }
  it->second.lastUsed = draw_;
  return it->second;
}

int SdlTextCache::LineWidth(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* font = fonts_.Get(pixelSize, bold, false);
  int width = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
  return width;
}

void SdlTextCache::EndDraw(std::uint64_t keepDraws) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With keepDraws 120, an entry last used in draw 10 survives the end of draw 130 (130 < 130 is
    // false) and goes at the end of draw 131.
    if (it->second.lastUsed + keepDraws < draw_) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++draw_;
}

}  // namespace tt
