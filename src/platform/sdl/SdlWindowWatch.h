// SPDX-License-Identifier: MIT
#pragma once
// Closing the window from outside the game (xdotool windowclose, a window
// manager's kill) destroys the X window under SDL: SDL's next request on it
// fails with BadWindow, and Xlib's default handler prints the error and ends
// the process there, before the game can quit. The watch takes errors about
// the game's own window as its close, so the game quits as from its close
// button.
//
// Full screen asked for with no window manager to grant it leaves the X
// window at its size while SDL takes it for the screen's: the watch measures
// the window itself, so the game lays out for the size it really has. On other
// video drivers it never reports anything.
#include <optional>

#include "platform/geometry/Math.h"

struct SDL_Window;

namespace tt {

class SdlWindowWatch {
 public:
  // Watches the window from now on.
  void Start(SDL_Window* window);
  // The window was destroyed from outside.
  bool Gone() const;
  // Once SDL has let go of a destroyed window: takes the errors of its
  // teardown while the watch still handles them, before SDL's video stops.
  void Settle();
  // Asks the display server the window's size again; call it when the size may have changed.
  void Measure();
  // The display server's connection, to wait on for input; -1 when there is none to wait on.
  int DisplayFd() const;
  // The size the display server last gave, in its pixels; nothing when it was not asked.
  std::optional<ScreenSize> Size() const { return size_; }

 private:
  // Unused where SDL has no X11 driver (the browser build).
  [[maybe_unused]] unsigned long window_ = 0;
  [[maybe_unused]] void* display_ = nullptr;
  std::optional<ScreenSize> size_;
};

}  // namespace tt
