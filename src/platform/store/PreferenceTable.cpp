// SPDX-License-Identifier: MIT
#include "platform/store/PreferenceTable.h"

namespace tt {

// Keeps values by key in an ordered map, where a lookup takes a string_view without building a
// string. The getters answer 0 or an empty string for a missing key or one of the other type, so
// only HasKey tells absence from such a value.
bool PreferenceTable::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int PreferenceTable::GetInt(std::string_view key) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return 0;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : 0;
}

std::string PreferenceTable::GetString(std::string_view key) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string();
}

bool PreferenceTable::Set(std::string_view key, Value value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
    return true;
  }
  // Variants compare type as well as value: the number 7 and the string "7" differ, so the new one
  // replaces the old.
  if (found->second == value) return false;
  found->second = std::move(value);
  return true;
}

void PreferenceTable::Clear() { entries_.clear(); }

std::vector<std::string> PreferenceTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, value] : entries_) keys.push_back(key);
  return keys;
}

}  // namespace tt
