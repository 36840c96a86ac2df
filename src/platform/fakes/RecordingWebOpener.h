// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"

namespace tt {

// The web opener for tests: remembers every address and answers as told.
class RecordingWebOpener : public WebOpener {
 public:
  bool Open(std::string_view url) override {
    urls_.emplace_back(url);
    return result_;
  }
  void SetResult(bool result) { result_ = result; }
  const std::vector<std::string>& Urls() const { return urls_; }

 private:
  bool result_ = true;
  std::vector<std::string> urls_;
};

}  // namespace tt
