// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"

namespace tt {

// The share sheet for tests: remembers every share and answers with a set message.
class RecordingShareSheet : public ShareSheet {
 public:
  struct Share {
    std::string subject;
    std::string text;
    std::string chooserTitle;
    bool operator==(const Share&) const = default;
  };

  std::string ShareText(std::string_view subject, std::string_view text,
                        std::string_view chooserTitle) override {
    shares_.push_back({std::string(subject), std::string(text), std::string(chooserTitle)});
    return message_;
  }
  void SetMessage(std::string message) { message_ = std::move(message); }
  const std::vector<Share>& Shares() const { return shares_; }

 private:
  std::string message_;
  std::vector<Share> shares_;
};

}  // namespace tt
