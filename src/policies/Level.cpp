// SPDX-License-Identifier: MIT
#include "policies/Level.h"

#include <array>

#include "policies/ClassicPolicy.h"
#include "policies/EasyPolicy.h"
#include "policies/HardPolicy.h"

namespace tt::policies {

namespace {

// One table ties the levels to their names and keys, and the lookups scan it either way. A level
// it does not hold reads as Normal and plays the classic policy. A key it does not hold gives no
// level, leaving the choice to the caller.
struct Named {
  Level level;
  std::string_view name;
  std::string_view key;
};
constexpr std::array<Named, 3> Levels{{{Level::Easy, "Easy", "easy"}, {Level::Normal, "Normal", "normal"},
                                       {Level::Hard, "Hard", "hard"}}};

const Named& NamedOf(Level level) {
  for (const Named& named : Levels) {
    if (named.level == level) return named;
  }
  // Index 1 is Normal, so this depends on the table's order.
  return Levels[1];
}

}  // namespace

std::string_view LevelName(Level level) { return NamedOf(level).name; }

std::string_view LevelKey(Level level) { return NamedOf(level).key; }

std::optional<Level> LevelFromKey(std::string_view key) {
  for (const Named& named : Levels) {
    // The match is exact: "Easy" with a capital finds nothing.
    if (named.key == key) return named.level;
  }
  return std::nullopt;
}

std::unique_ptr<Policy> MakeLevel(Level level) {
  switch (level) {
    case Level::Easy: return std::make_unique<EasyPolicy>();
    case Level::Hard: return std::make_unique<HardPolicy>();
    case Level::Normal: break;
  }
  return std::make_unique<ClassicPolicy>();
}

}  // namespace tt::policies
