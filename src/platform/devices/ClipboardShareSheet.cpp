// SPDX-License-Identifier: MIT
#include "platform/devices/ClipboardShareSheet.h"

namespace tt {

// The subject and the chooser's title have no place on a clipboard.
std::string ClipboardShareSheet::ShareText(std::string_view, std::string_view text, std::string_view) {
  return clipboard_.SetText(text) ? Copied : NotCopied;
}

}  // namespace tt
