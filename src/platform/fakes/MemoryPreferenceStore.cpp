// SPDX-License-Identifier: MIT
#include "platform/fakes/MemoryPreferenceStore.h"

namespace tt {

// Keeps preferences in an in-memory table and counts the saves.
void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  ++writeCount_;
  table_.Set(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  ++writeCount_;
  table_.Set(key, std::string(value));
}

// Tells a stored empty string from an integer or a missing key, for which GetString also gives "".
bool MemoryPreferenceStore::HoldsString(std::string_view key) const {
  auto found = table_.All().find(key);
  return found != table_.All().end() && std::holds_alternative<std::string>(found->second);
}

}  // namespace tt
