// SPDX-License-Identifier: MIT
#pragma once
// The named pictures as textures on the renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class DiagnosticLog;

class SdlTextureStore {
 public:
  SdlTextureStore(SDL_Renderer* renderer, DiagnosticLog* log) : renderer_(renderer), log_(log) {}
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int slice = 0;
    bool opaque = false;  // every pixel fully covered: may be copied without blending
    // Every pixel the same (a shade, a plain colour): drawn as a filled
    // rectangle, which lands on the same pixels however it is clipped.
    bool solid = false;
    std::uint32_t solidArgb = 0;
  };
  // Straight-alpha 0xAARRGGBB pixels, row by row. Replaces a picture of that name.
  bool Add(const std::string& name, int width, int height, int slice, const std::vector<std::uint32_t>& argb);
  // Null for a name never added (reported once on the log).
  const Entry* Find(std::string_view name);
  // The picture if one of that name was added, without a word on the log.
  const Entry* Painted(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second.entry;
  }
  std::size_t Count() const { return textures_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Destroy {
    void operator()(SDL_Texture* t) const;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  SDL_Renderer* renderer_;
  DiagnosticLog* log_;
  struct Owned {
    std::unique_ptr<SDL_Texture, Destroy> texture;
    Entry entry;
  };
  std::unordered_map<std::string, Owned, Hash, std::equal_to<>> textures_;
  std::unordered_set<std::string, Hash, std::equal_to<>> missing_;
  std::size_t bytes_ = 0;
};

}  // namespace tt
