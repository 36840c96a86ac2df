// SPDX-License-Identifier: MIT
#pragma once
// The levels a player chooses for the computer seats, and the policy of each.
#include <memory>
#include <optional>
#include <string_view>

#include "policies/Policy.h"

namespace tt::policies {

// Stored as these numbers.
enum class Level { Easy = 0, Normal = 1, Hard = 2 };

// "Easy", "Normal", "Hard": as Settings and the table show them.
std::string_view LevelName(Level level);
// "easy", "normal", "hard": as the command line, the arena and the record write them.
std::string_view LevelKey(Level level);
std::optional<Level> LevelFromKey(std::string_view key);
std::unique_ptr<Policy> MakeLevel(Level level);

}  // namespace tt::policies
