// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>

#include "platform/devices/Clipboard.h"

namespace tt {

// The clipboard for tests: keeps the last text and answers as told.
class RecordingClipboard : public Clipboard {
 public:
  bool SetText(std::string_view text) override {
    if (!works_) return false;
    text_ = text;
    return true;
  }
  void SetWorks(bool works) { works_ = works; }
  const std::string& Text() const { return text_; }

 private:
  bool works_ = true;
  std::string text_;
};

}  // namespace tt
