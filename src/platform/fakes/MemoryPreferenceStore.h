// SPDX-License-Identifier: MIT
#pragma once
// The preference store for tests: same reading rules as the file store, no file,
// and a count of saves so a test can see that a scene wrote (or did not write).
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"
#include "platform/store/PreferenceTable.h"

namespace tt {

class MemoryPreferenceStore : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override { return table_.HasKey(key); }
  int GetInt(std::string_view key) const override { return table_.GetInt(key); }
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key) const override { return table_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override;

  // Sorted.
  std::vector<std::string> Keys() const { return table_.Keys(); }
  bool HoldsString(std::string_view key) const;
  // Every Set call, whether or not it changed the value.
  int WriteCount() const { return writeCount_; }

 private:
  PreferenceTable table_;
  int writeCount_ = 0;
};

}  // namespace tt
