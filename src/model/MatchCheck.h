// SPDX-License-Identifier: MIT
#pragma once
// Whether a state is one the rules can reach: every card once, hands that fit
// the tricks gathered, a trick played in turn, bids and scores in range and a
// phase that fits them all.
#include <string>

#include "model/Match.h"

namespace tt::model {

// "" for a state the rules can reach, else the first thing that does not fit.
std::string StateError(const MatchState& state);

}  // namespace tt::model
