// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlTextureStore.h"

#include <SDL.h>

#include <algorithm>

#include "platform/devices/Services.h"

namespace tt {

// Uploads pictures under their names and hands out entries that borrow the texture the store owns.
// Add also works out whether a picture is opaque or a single colour, while Find remembers unknown
// names so that repeats stay quiet. Replacing a picture frees its old texture, so a texture
// pointer copied earlier must not be used afterwards.
void SdlTextureStore::Destroy::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

bool SdlTextureStore::Add(const std::string& name, int width, int height, int slice,
                          const std::vector<std::uint32_t>& argb) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    if (log_) log_->Write("picture " + name + ": cannot make a texture: " + SDL_GetError());
    return false;
  }
  SDL_UpdateTexture(t, nullptr, argb.data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  Owned& owned = textures_[name];
  owned.texture.reset(t);
  // The top byte is alpha: 0xFF204060 >> 24 gives 0xFF, which is opaque; 0x80204060 gives 0x80,
  // which is not.
  const bool opaque = std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
  const bool solid = std::all_of(argb.begin(), argb.end(), [&](std::uint32_t p) { return p == argb.front(); });
  // all_of is true for no pixels at all, hence the empty checks before front() is read.
  owned.entry = {t, width, height, slice, opaque, solid && !argb.empty(), argb.empty() ? 0 : argb.front()};
  bytes_ += static_cast<std::size_t>(width) * height * 4;
  return true;
}

const SdlTextureStore::Entry* SdlTextureStore::Find(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return &it->second.entry;
  if (!name.empty() && missing_.emplace(name).second && log_) {
    log_->Write("no picture named \"" + std::string(name) + "\"");
  }
  return nullptr;
}

}  // namespace tt
