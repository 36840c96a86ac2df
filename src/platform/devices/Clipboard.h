// SPDX-License-Identifier: MIT
#pragma once
// The desktop's clipboard, written as plain text. The window backend provides
// the real one; tests use RecordingClipboard.
#include <string_view>

namespace tt {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the text could not be placed on the clipboard.
  virtual bool SetText(std::string_view text) = 0;
};

}  // namespace tt
