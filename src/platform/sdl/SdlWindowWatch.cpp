// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlWindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>

#include <atomic>
#endif

namespace tt {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib's error handlers are one per process, so the watch's state is too.
using ErrorHandler = int (*)(Display*, XErrorEvent*);
ErrorHandler previousHandler = nullptr;
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> windowGone{false};

int OnXError(Display* display, XErrorEvent* error) {
  const unsigned long window = watchedWindow.load();
  if (window != 0 && error->resourceid == window && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    windowGone = true;
    return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

// Xlib is SDL's, loaded by it at run time: the game does not link it itself.
// SDL sets its own handler as its video starts, so each window sets this one again.
template <class F>
F XlibFunction(const char* name) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return nullptr;
  auto f = reinterpret_cast<F>(dlsym(xlib, name));
  // SDL holds Xlib loaded for as long as its video runs.
  dlclose(xlib);
  return f;
}

void InstallHandler() {
  using SetHandler = ErrorHandler (*)(ErrorHandler);
  if (auto set = XlibFunction<SetHandler>("XSetErrorHandler")) {
    const ErrorHandler previous = set(&OnXError);
    if (previous != &OnXError) previousHandler = previous;
  }
}

}  // namespace

void SdlWindowWatch::Start(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  window_ = info.info.x11.window;
  display_ = info.info.x11.display;
  watchedWindow = window_;
  windowGone = false;
  // Left in place afterwards: the window's own teardown at exit fails too.
  InstallHandler();
}

bool SdlWindowWatch::Gone() const { return windowGone.load(); }

void SdlWindowWatch::Settle() {
  using Sync = int (*)(Display*, Bool);
  static const auto sync = XlibFunction<Sync>("XSync");
  if (display_ && sync && windowGone) sync(static_cast<Display*>(display_), False);
}

int SdlWindowWatch::DisplayFd() const {
  using ConnectionNumber = int (*)(Display*);
  static const auto number = XlibFunction<ConnectionNumber>("XConnectionNumber");
  return display_ && number && !windowGone ? number(static_cast<Display*>(display_)) : -1;
}

void SdlWindowWatch::Measure() {
  using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
  static const auto get = XlibFunction<GetAttributes>("XGetWindowAttributes");
  XWindowAttributes attributes{};
  if (!display_ || !get || windowGone || !get(static_cast<Display*>(display_), window_, &attributes) ||
      attributes.width <= 0 || attributes.height <= 0) {
    size_.reset();
    return;
  }
  size_ = ScreenSize{attributes.width, attributes.height};
}

#else

void SdlWindowWatch::Start(SDL_Window*) {}
int SdlWindowWatch::DisplayFd() const { return -1; }

bool SdlWindowWatch::Gone() const { return false; }

void SdlWindowWatch::Settle() {}

void SdlWindowWatch::Measure() {}

#endif

}  // namespace tt
