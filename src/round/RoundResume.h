#pragma once
// A round taken up again where a saved match left it, and the engine's safe
// point that such a save is taken at. The scene fills the call in; unset, it
// does nothing.
#include <array>
#include <functional>

#include "model/Match.h"

namespace tt {

struct RoundResume {
  // The seat number the first hand-over goes to.
  int leader = 1;
  int tricksPlayed = 0;
  // Tricks of the match led in hearts, clubs and diamonds.
  std::array<int, 3> tally{};
  // Every seat has bid: play goes on with the next lead.
  bool bidsMade = false;
  // The match as the save holds it, which the engine keeps from here on.
  model::MatchState match{};
};

struct SafePointCalls {
  // A trick has been gathered, the table is empty and the next lead is not yet handed over.
  std::function<void()> TrickGathered;
};

}  // namespace tt
