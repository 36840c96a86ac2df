// SPDX-License-Identifier: MIT
#pragma once
// The window and its renderer. Sizes the game sees are the renderer's output in
// pixels, which on a high-density screen is larger than the window's size in
// points. The window starts hidden and is shown once its first frame is drawn,
// so it never appears blank.
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "platform/geometry/Math.h"
#include "platform/sdl/SdlWindowWatch.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tt {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Trick Table";
};

class SdlWindow {
 public:
  // Throws SdlError when no window or renderer can be made.
  explicit SdlWindow(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  std::uint32_t Id() const;
  // Whether the window was destroyed from outside, and its real size.
  SdlWindowWatch& Watch() { return watch_; }
  const SdlWindowWatch& Watch() const { return watch_; }
  ScreenSize OutputSize() const;
  // Output pixels per window point, for mouse positions.
  Vec2 PixelsPerPoint() const;
  bool HasVsync() const { return vsync_; }
  void ToggleFullscreen();
  void Show();
  // Shows what the renderer drew into the window's own pixels, only where it drew.
  void ShowParts(const std::vector<SDL_Rect>& parts);
  std::string RendererName() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  SdlWindowWatch watch_;
};

}  // namespace tt
