// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/sdl/SdlError.h"

namespace tt {

namespace {

// Finds one directory holding the four DejaVu faces, starts SDL_ttf, and hands out fonts from it
// by weight and style. The constructor throws unless both steps succeed, so Get can rely on a
// complete directory and a running library. Each face has one entry in open_, resized in place
// when another size is asked for.
constexpr const char* kSystemDirectory = "/usr/share/fonts/truetype/dejavu/";

const char* FileName(bool bold, bool serif) {
  if (serif) return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
  return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

bool HasAll(const std::string& directory) {
  std::error_code ignored;
  for (bool bold : {false, true}) {
    for (bool serif : {false, true}) {
      // With an error code passed in, a path that cannot be examined counts as missing instead of
      // throwing.
      if (!std::filesystem::exists(directory + FileName(bold, serif), ignored)) return false;
    }
  }
  return true;
}

}  // namespace

std::string SdlFonts::FindDirectory() {
  std::vector<std::string> candidates;
  if (char* base = SDL_GetBasePath()) {
    candidates.push_back(std::string(base) + "fonts/");
    // SDL allocates the base path and leaves the caller to free it, so it is copied first.
    SDL_free(base);
  }
  candidates.emplace_back(kSystemDirectory);
  for (const std::string& d : candidates) {
    if (HasAll(d)) return d;
  }
  return {};
}

SdlFonts::SdlFonts() : directory_(FindDirectory()) {
  if (directory_.empty()) {
    throw FontsMissing(std::string("the DejaVu fonts are missing (looked beside the program and in ") +
                   kSystemDirectory + "); install the Debian package fonts-dejavu-core");
  }
  if (TTF_Init() != 0) throw SdlError::FromSdl("cannot start the font renderer");
}

SdlFonts::~SdlFonts() {
  // The fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
  TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold, bool serif) {
  // Sizes outside 4 to 512 are pulled to the nearer end, so a request for 2 opens the font at 4.
  pixelSize = std::clamp(pixelSize, 4, 512);
  const auto key = std::make_tuple(bold, serif);
  if (auto it = open_.find(key); it != open_.end()) {
    Open& open = it->second;
    // The recorded size changes only when the resize succeeds. After a failure the caller gets
    // null rather than a font at the wrong size, and the next call tries again.
    if (open.pixelSize != pixelSize && TTF_SetFontSize(open.font, pixelSize) == 0) open.pixelSize = pixelSize;
    return open.pixelSize == pixelSize ? open.font : nullptr;
  }
  TTF_Font* font = TTF_OpenFont((directory_ + FileName(bold, serif)).c_str(), pixelSize);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[key] = {font, pixelSize};
  }
  return font;
}

}  // namespace tt
