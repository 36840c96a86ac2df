// SPDX-License-Identifier: MIT
#include "platform/devices/DesktopSpeech.h"

#include <string>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace tt {

namespace {

// libspeechd's own values: a message is spoken in turn, after the one before.
constexpr int kMessagePriority = 2;
constexpr int kSingleThreaded = 0;

#if defined(__EMSCRIPTEN__)
// A page speaks through its live region instead.
void* OpenLibrary() { return nullptr; }
// Never reached on a page: Open stops when there is no library, and the destructor then has
// nothing to close.
void* Symbol(void*, const char*) { return nullptr; }
void CloseLibrary(void*) {}
#else
void* OpenLibrary() { return dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL); }
void* Symbol(void* library, const char* name) { return dlsym(library, name); }
void CloseLibrary(void* library) { dlclose(library); }
#endif

}  // namespace

DesktopSpeech::~DesktopSpeech() {
  // The connection goes first, because close_ points into the library that is unloaded next.
  if (connection_ && close_) close_(connection_);
  if (library_) CloseLibrary(library_);
}

bool DesktopSpeech::Open() {
  if (tried_) return connection_ != nullptr;
  // Set before anything can fail, so a failed attempt is logged once and later sentences are
  // dropped without another try.
  tried_ = true;
  library_ = OpenLibrary();
  if (!library_) {
    log_.Write("Speech: Speech Dispatcher is not installed (libspeechd.so.2); the table is not spoken");
    return false;
  }
  using OpenFunction = void* (*)(const char*, const char*, const char*, int);
  auto open = reinterpret_cast<OpenFunction>(Symbol(library_, "spd_open"));
  say_ = reinterpret_cast<int (*)(void*, int, const char*)>(Symbol(library_, "spd_say"));
  close_ = reinterpret_cast<void (*)(void*)>(Symbol(library_, "spd_close"));
  // Connecting only when all three functions were found means that a non-null connection_ also
  // guarantees say_ and close_. If this fails, the library stays loaded until the destructor.
  if (open && say_ && close_) connection_ = open("tricktable", "main", nullptr, kSingleThreaded);
  if (!connection_) log_.Write("Speech: Speech Dispatcher did not answer; the table is not spoken");
  return connection_ != nullptr;
}

void DesktopSpeech::Say(std::string_view sentence) {
  if (!Open()) return;
  // A string_view need not end in a null, but the C function needs a terminated string.
  const std::string text(sentence);
  say_(connection_, kMessagePriority, text.c_str());
}

}  // namespace tt
