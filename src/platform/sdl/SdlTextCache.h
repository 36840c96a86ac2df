// SPDX-License-Identifier: MIT
#pragma once
// Rendered strings as textures, made once and kept while they are shown. They
// are rendered white and tinted when drawn, so a colour change costs nothing.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class SdlFonts;

class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null for an empty string
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // wrapWidth 0 keeps the text on one line.
  const Entry& Get(const std::string& text, int pixelSize, bool bold, TextAlign align, int wrapWidth);
  // The width in pixels of the text set on one line.
  int LineWidth(const std::string& text, int pixelSize, bool bold);
  // Drops what was not used in the last `keepDraws` draws.
  void EndDraw(std::uint64_t keepDraws = 120);
  std::size_t Count() const { return entries_.size(); }
  std::uint64_t RenderCount() const { return renders_; }

 private:
  using Key = std::tuple<std::string, int, bool, TextAlign, int>;
  Entry Render(const Key& key);

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  std::map<Key, Entry> entries_;
  std::uint64_t draw_ = 1;
  std::uint64_t renders_ = 0;
};

}  // namespace tt
