// SPDX-License-Identifier: MIT
#pragma once
// The named values behind every preference store, so the file store and the test
// fake agree on what a key holding the "wrong" type reads as.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tt {

class PreferenceTable {
 public:
  using Value = std::variant<int, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  // False when the key already held exactly this value, so callers can skip a save.
  bool Set(std::string_view key, Value value);
  void Clear();

  std::vector<std::string> Keys() const;
  const Entries& All() const { return entries_; }

 private:
  Entries entries_;
};

}  // namespace tt
