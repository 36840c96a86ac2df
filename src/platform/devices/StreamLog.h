// SPDX-License-Identifier: MIT
#pragma once
// The desktop diagnostic log: one line per call to a stream, flushed at once so
// the last line before a crash is not lost.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/devices/Services.h"

namespace tt {

class StreamLog : public DiagnosticLog {
 public:
  // Writes to a stream the caller keeps open (usually stderr).
  explicit StreamLog(std::FILE* stream);
  // Appends to the file; when it cannot be opened, says so on stderr and logs there instead.
  explicit StreamLog(const std::string& path);
  ~StreamLog() override;
  StreamLog(const StreamLog&) = delete;
  StreamLog& operator=(const StreamLog&) = delete;

  void Write(std::string_view line) override;

 private:
  std::FILE* stream_;
  bool owned_;
};

}  // namespace tt
