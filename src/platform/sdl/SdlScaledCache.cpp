// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlScaledCache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tt {

// Keeps ready-made textures by picture, size, part and turn, and tells the caller with null when
// it must draw the picture itself. Get counts how many draws in a row have wanted a key, and makes
// the copy once the count is high enough and MakeRoom finds space. EndDraw must follow each draw,
// since it moves those counts on and advances draw_, the clock by which idle copies are judged.
// The textures belong to the cache and are destroyed through the renderer, so the cache has to go
// first.
SdlScaledCache::~SdlScaledCache() { Clear(); }

// At 1920 x 1080 one screen is 8,294,400 bytes, so the budget is 16,588,800. At 640 x 480 two
// screens come to 2,457,600, and the 4 MiB minimum applies instead. Negative sizes count as zero.
std::size_t SdlScaledCache::BudgetFor(ScreenSize screen) {
  const std::size_t bytes = static_cast<std::size_t>(std::max(screen.width, 0)) *
                            static_cast<std::size_t>(std::max(screen.height, 0)) * 4;
  return std::max(kLeastBudgetBytes, 2 * bytes);
}

void SdlScaledCache::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  wantedLastDraw_.clear();
  bytes_ = 0;
}

SDL_Texture* SdlScaledCache::Make(int width, int height, bool opaque, const std::function<void()>& paint) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  // The caller may itself be drawing into a texture, so its target is put back after painting.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, copy) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  // A new target texture has undefined contents, so it is cleared to transparent before painting.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  paint();
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return copy;
}

SDL_Texture* SdlScaledCache::Get(const Key& key, bool opaque, const std::function<void()>& paint) {
  const int width = key.partWidth, height = key.partHeight;
  if (width <= 0 || height <= 0) return nullptr;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = draw_;
    return it->second.texture;
  }
  const auto last = wantedLastDraw_.find(key);
  // The count is built on the last draw's, so asking twice within one draw does not raise it. An
  // unturned picture gets null on its first draw and a copy on its second, a turned one on its
  // fourth.
  const int draws = (last == wantedLastDraw_.end() ? 0 : last->second) + 1;
  wantedThisDraw_[key] = draws;
  const bool turned = key.degrees != 0 || key.flip != 0;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (!opaque && bytes > kLargestSeeThroughBytes) return nullptr;
  if (draws < (turned ? kDrawsBeforeTurnedCopy : kDrawsBeforeCopy)) {
    // Set only when waiting is all that is lacking. A copy refused for its size or for want of
    // room is not due, as further draws alone would not bring it.
    dueThisDraw_ = true;
    return nullptr;
  }
  if (!MakeRoom(bytes)) return nullptr;
  SDL_Texture* copy = Make(width, height, opaque, paint);
  if (!copy) return nullptr;
  entries_[key] = {copy, draw_, bytes};
  bytes_ += bytes;
  return copy;
}

SDL_Texture* SdlScaledCache::Find(const Key& key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = draw_;
  return it->second.texture;
}

bool SdlScaledCache::MakeRoom(std::size_t bytes) {
  while (bytes_ + bytes > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      // With kIdleDraws at 8, a copy last used in draw 10 first counts as idle in draw 19.
      const bool idle = it->second.lastUsed + kIdleDraws < draw_;
      if (idle && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
        oldest = it;
      }
    }
    // Copies dropped on earlier passes stay dropped even when the rest cannot make enough room.
    if (oldest == entries_.end()) return false;
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
  return true;
}

void SdlScaledCache::EndDraw(std::uint64_t keepDraws) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed + keepDraws < draw_) {
      SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // This draw's counts replace the last draw's, so a key that was not wanted this time starts
  // again from one.
  wantedLastDraw_.swap(wantedThisDraw_);
  wantedThisDraw_.clear();
  due_ = std::exchange(dueThisDraw_, false);
  ++draw_;
}

}  // namespace tt
