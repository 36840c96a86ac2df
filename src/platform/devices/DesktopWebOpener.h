// SPDX-License-Identifier: MIT
#pragma once
// Opens a web address by running xdg-open (or another program) directly, never
// through a shell, and waits a bounded time for its answer. Only plain http(s)
// addresses get that far, so text from outside can never become an option, a
// second argument or a command.
#include <chrono>
#include <string>
#include <string_view>

#include "platform/devices/Services.h"

namespace tt {

class DesktopWebOpener : public WebOpener {
 public:
  explicit DesktopWebOpener(std::string program = "xdg-open",
                            std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // Blocks until the program exits or the timeout kills it; true only on exit status 0.
  bool Open(std::string_view url) override;

  static bool Acceptable(std::string_view url);

 private:
  std::string program_;
  std::chrono::milliseconds timeout_;
};

}  // namespace tt
