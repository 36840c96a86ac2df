// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlError.h"

namespace tt {

namespace {

// A table of flat pictures needs no GPU, and on machines without one SDL's GL
// path runs a software GL (llvmpipe) that costs ~75 MB and more CPU per frame
// than SDL's own software renderer. Without the framebuffer hint SDL would show
// even the software renderer's frame through a GL texture. Both are defaults
// only: SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment win.
void PreferSoftwareDrawing() {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// When no display server answers, SDL quietly falls back to a window nobody
// can see, and the game would run on unseen. A driver without a screen is
// fine only when it was asked for (screenshots in CI, tests).
void RefuseUnseenWindow() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string chosen = driver ? driver : "";
  if (chosen != "offscreen" && chosen != "dummy") return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw SdlError("no display server answered at DISPLAY or WAYLAND_DISPLAY");
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
  PreferSoftwareDrawing();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError::FromSdl("cannot start SDL video");
  RefuseUnseenWindow();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    const SdlError error = SdlError::FromSdl("cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    const SdlError error = SdlError::FromSdl("cannot make a renderer");
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Desktop SDL starts with text input on; the game turns it on only for a focused field.
  SDL_StopTextInput();
  watch_.Start(window_);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  watch_.Settle();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(window_); }

ScreenSize SdlWindow::OutputSize() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

Vec2 SdlWindow::PixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const ScreenSize out = OutputSize();
  if (w <= 0 || h <= 0) return {1, 1};
  return {static_cast<float>(out.width) / w, static_cast<float>(out.height) / h};
}

void SdlWindow::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Show() { SDL_ShowWindow(window_); }

void SdlWindow::ShowParts(const std::vector<SDL_Rect>& parts) {
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size())) != 0) {
    SDL_RenderPresent(renderer_);
  }
}

std::string SdlWindow::RendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace tt
