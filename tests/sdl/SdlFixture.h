// SPDX-License-Identifier: MIT
#pragma once
// Runs the real SDL2 backend without a display: SDL's dummy video driver with
// the software renderer, and the dummy audio driver.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/Application.h"
#include "platform/fakes/RecordingDevices.h"
#include "platform/sdl/SdlBackend.h"

namespace tt::test {

inline void UseHeadlessSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A solid picture, for scenes whose pixels a test checks.
inline PictureRecipe SolidPicture(std::string name, Color c) {
  return {std::move(name), 8, 8, 0, [c](Painter& p) { p.FillRect({0, 0, 8, 8}, c); }};
}

struct SdlRun : RecordingDevices {
  explicit SdlRun(SdlOptions options, Scene::Builder builder) {
    UseHeadlessSdl();
    options.log = &log;
    backend = std::make_unique<SdlBackend>(std::move(options));
    app = std::make_unique<Application>(*backend, All(), std::move(builder));
  }

  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Application> app;
};

// A saved picture's pixels, read back as 0xRRGGBB.
class SavedPicture {
 public:
  explicit SavedPicture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
  }
  ~SavedPicture() { SDL_FreeSurface(surface_); }
  SavedPicture(const SavedPicture&) = delete;
  SavedPicture& operator=(const SavedPicture&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  std::uint32_t At(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace tt::test
