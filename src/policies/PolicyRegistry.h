// SPDX-License-Identifier: MIT
#pragma once
// The policies by name, as the arena's --seats names them. A new level is one
// more entry in the list in PolicyRegistry.cpp.
#include <memory>
#include <span>
#include <string_view>

#include "policies/Policy.h"

namespace tt::policies {

struct PolicyEntry {
  std::string_view name;
  std::string_view about;
  std::unique_ptr<Policy> (*make)();
};

std::span<const PolicyEntry> AllPolicies();
// Nothing for a name not listed.
std::unique_ptr<Policy> MakePolicy(std::string_view name);

}  // namespace tt::policies
