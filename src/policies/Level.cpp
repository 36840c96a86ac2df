#include "policies/Level.h"

#include <array>

#include "policies/ClassicPolicy.h"
#include "policies/EasyPolicy.h"
#include "policies/HardPolicy.h"

namespace tt::policies {

namespace {
constexpr std::array<Level, 3> Levels{Level::Easy, Level::Normal, Level::Hard};
}  // namespace

std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Easy: return "Easy";
    case Level::Hard: return "Hard";
    case Level::Normal: break;
  }
  return "Normal";
}

std::string_view LevelKey(Level level) {
  switch (level) {
    case Level::Easy: return "easy";
    case Level::Hard: return "hard";
    case Level::Normal: break;
  }
  return "normal";
}

std::optional<Level> LevelFromKey(std::string_view key) {
  for (const Level level : Levels) {
    if (LevelKey(level) == key) return level;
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
