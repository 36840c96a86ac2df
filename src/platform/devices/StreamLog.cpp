// SPDX-License-Identifier: MIT
#include "platform/devices/StreamLog.h"

#include <cerrno>
#include <cstring>

namespace tt {

// Writes log lines to a C stream, either one lent by the caller or a file opened here and closed
// by the destructor.
StreamLog::StreamLog(std::FILE* stream) : stream_(stream), owned_(false) {}

StreamLog::StreamLog(const std::string& path) : stream_(std::fopen(path.c_str(), "ae")), owned_(true) {
  if (stream_) return;
  std::fprintf(stderr, "tricktable: cannot open the log file %s (%s); logging to standard error\n", path.c_str(),
               std::strerror(errno));
  stream_ = stderr;
  // Standard error is not ours, so the destructor must leave it open.
  owned_ = false;
}

StreamLog::~StreamLog() {
  if (owned_) std::fclose(stream_);
}

void StreamLog::Write(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream_);
  std::fputc('\n', stream_);
  std::fflush(stream_);
}

}  // namespace tt
