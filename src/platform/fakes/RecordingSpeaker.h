// SPDX-License-Identifier: MIT
#pragma once
// Keeps every sentence it is given, in order, for tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"

namespace tt {

class RecordingSpeaker : public Speaker {
 public:
  void Say(std::string_view sentence) override { said_.emplace_back(sentence); }
  const std::vector<std::string>& Said() const { return said_; }

 private:
  std::vector<std::string> said_;
};

}  // namespace tt
