// SPDX-License-Identifier: MIT
#include "platform/fakes/RecordingLog.h"

#include <algorithm>

namespace tt {

// Searches line by line for a case-sensitive substring; an empty text matches as soon as one line
// exists.
bool RecordingLog::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace tt
