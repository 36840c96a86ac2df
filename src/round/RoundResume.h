// SPDX-License-Identifier: MIT
#pragma once
// A round taken up again where a saved match left it, and the engine's safe
// point that such a save is taken at. The scene fills the call in; unset, it
// does nothing.
#include <functional>

#include "model/Match.h"

namespace tt {

struct RoundResume {
  // The match as the save holds it, which the engine keeps from here on: the
  // first hand-over goes to its seat to act, after the bids when they are made.
  model::MatchState match{};
};

struct SafePointCalls {
  // A trick has been gathered, the table is empty and the next lead is not yet handed over.
  std::function<void()> TrickGathered;
};

}  // namespace tt
