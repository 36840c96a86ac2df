// SPDX-License-Identifier: MIT
#pragma once
// Sharing on a desktop, which has no share sheet: the shared text goes to the
// clipboard, ready to paste wherever the player likes, and the player is told so.
#include <string>
#include <string_view>

#include "platform/devices/Clipboard.h"
#include "platform/devices/Services.h"

namespace tt {

class ClipboardShareSheet : public ShareSheet {
 public:
  inline static const std::string Copied = "Link copied";
  inline static const std::string NotCopied = "Could not copy the link";

  explicit ClipboardShareSheet(Clipboard& clipboard) : clipboard_(clipboard) {}

  std::string ShareText(std::string_view subject, std::string_view text,
                        std::string_view chooserTitle) override;

 private:
  Clipboard& clipboard_;
};

}  // namespace tt
