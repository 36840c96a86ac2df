#include "platform/sdl/SdlScaledCache.h"

#include <SDL.h>

namespace tt {

SdlScaledCache::~SdlScaledCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SdlScaledCache::Make(int width, int height, bool opaque, const std::function<void()>& paint) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, copy) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  paint();
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return copy;
}

SDL_Texture* SdlScaledCache::Get(const void* picture, int width, int height, bool opaque,
                                 const std::function<void()>& paint) {
  if (width <= 0 || height <= 0) return nullptr;
  const Key key{picture, width, height};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = draw_;
    return it->second.texture;
  }
  wantedThisDraw_[key] = draw_;
  if (!wantedLastDraw_.count(key)) return nullptr;
  SDL_Texture* copy = Make(width, height, opaque, paint);
  if (copy) entries_[key] = {copy, draw_};
  return copy;
}

void SdlScaledCache::EndDraw(std::uint64_t keepDraws) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed + keepDraws < draw_) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  wantedLastDraw_.swap(wantedThisDraw_);
  wantedThisDraw_.clear();
  ++draw_;
}

}  // namespace tt
