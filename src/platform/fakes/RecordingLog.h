// SPDX-License-Identifier: MIT
#pragma once
// The diagnostic log for tests: keeps every line, prints nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"

namespace tt {

class RecordingLog : public DiagnosticLog {
 public:
  void Write(std::string_view line) override { lines_.emplace_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Whether any line holds this text.
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace tt
