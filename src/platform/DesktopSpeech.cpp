/*
 * Speaks sentences through Speech Dispatcher, whose library is loaded while the program runs, so
 * the game also works where it is missing. The first sentence triggers the one attempt to connect,
 * and later ones reuse its result.
 */
#include "platform/DesktopSpeech.h"

#include <string>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace tt {

namespace {
// libspeechd's own values: a message is spoken in turn, after the one before.
constexpr int kMessagePriority = 2;
constexpr int kSingleThreaded = 0;
}  // namespace

DesktopSpeech::~DesktopSpeech() {
#if !defined(__EMSCRIPTEN__)
  // The connection is closed first, because close_ points into the library that dlclose may
  // unload.
  if (connection_ && close_) close_(connection_);
  if (library_) dlclose(library_);
#endif
}

bool DesktopSpeech::Open() {
  // A failed attempt is remembered too, so the log gets its line once and not at every sentence.
  if (tried_) return connection_ != nullptr;
  tried_ = true;
#if !defined(__EMSCRIPTEN__)
  library_ = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) {
    log_.Write("Speech: Speech Dispatcher is not installed (libspeechd.so.2); the table is not spoken");
    return false;
  }
  using OpenFunction = void* (*)(const char*, const char*, const char*, int);
  auto open = reinterpret_cast<OpenFunction>(dlsym(library_, "spd_open"));
  say_ = reinterpret_cast<int (*)(void*, int, const char*)>(dlsym(library_, "spd_say"));
  close_ = reinterpret_cast<void (*)(void*)>(dlsym(library_, "spd_close"));
  // Connecting only when all three functions were found lets Say call say_ without a test.
  if (open && say_ && close_) connection_ = open("tricktable", "main", nullptr, kSingleThreaded);
  if (!connection_) log_.Write("Speech: Speech Dispatcher did not answer; the table is not spoken");
#endif
  return connection_ != nullptr;
}

void DesktopSpeech::Say(std::string_view sentence) {
  if (!Open()) return;
  // A string_view need not end in a zero, which the C function relies on.
  const std::string text(sentence);
  say_(connection_, kMessagePriority, text.c_str());
}

}  // namespace tt
