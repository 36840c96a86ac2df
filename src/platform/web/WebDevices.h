// SPDX-License-Identifier: MIT
#pragma once
// The browser's small device services: its clipboard, share sheet, new tabs
// and online flag.
#include <string>
#include <string_view>

#include "platform/devices/Clipboard.h"
#include "platform/devices/ClipboardShareSheet.h"
#include "platform/devices/Services.h"

namespace tt {

// The asynchronous clipboard; false where the page may not use it.
class WebClipboard : public Clipboard {
 public:
  bool SetText(std::string_view text) override;
};

// The browser's share sheet where it has one (phones); the clipboard elsewhere.
class WebShareSheet : public ShareSheet {
 public:
  explicit WebShareSheet(Clipboard& clipboard) : fallback_(clipboard) {}
  std::string ShareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) override;

 private:
  ClipboardShareSheet fallback_;
};

// Opens the address in a new tab; false when the browser blocked it.
class WebPageOpener : public WebOpener {
 public:
  bool Open(std::string_view url) override;
};

class WebNetwork : public NetworkStatus {
 public:
  bool Reachable() override;
};

}  // namespace tt
