// SPDX-License-Identifier: MIT
#pragma once
// Speaks through Speech Dispatcher, the usual voice of a Linux desktop, when
// its client library is installed and its server answers: the library is
// loaded when the first sentence comes, so the game runs without it.
#include <string_view>

#include "platform/devices/Services.h"

namespace tt {

class DesktopSpeech : public Speaker {
 public:
  explicit DesktopSpeech(DiagnosticLog& log) : log_(log) {}
  ~DesktopSpeech() override;
  DesktopSpeech(const DesktopSpeech&) = delete;
  DesktopSpeech& operator=(const DesktopSpeech&) = delete;

  void Say(std::string_view sentence) override;

 private:
  // False, once and for good, when there is no Speech Dispatcher to speak through.
  bool Open();

  DiagnosticLog& log_;
  bool tried_ = false;
  void* library_ = nullptr;
  void* connection_ = nullptr;
  int (*say_)(void*, int, const char*) = nullptr;
  void (*close_)(void*) = nullptr;
};

}  // namespace tt
