// SPDX-License-Identifier: MIT
#pragma once
// The arena's flags. Parsing never exits or prints: it returns the options or
// a message naming the flag that was wrong.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Match.h"

namespace tt::arena {

struct ArenaOptions {
  // A policy name per seat, seat order.
  std::array<std::string, model::Seats> seats{"classic", "classic", "classic", "classic"};
  int matches = 1;
  // Without one a seed is drawn and reported, so the run can be repeated.
  std::optional<std::uint64_t> seed;
  int jobs = 1;
  // Each match's line also holds the hands and every trick.
  bool full = false;
  // Only the summary; no line per match.
  bool quiet = false;
  bool help = false;
};

struct ArenaOptionsError {
  std::string message;
};

std::variant<ArenaOptions, ArenaOptionsError> ParseArenaOptions(const std::vector<std::string>& arguments);
std::string ArenaUsage();

}  // namespace tt::arena
