// SPDX-License-Identifier: MIT
#pragma once
// The seat whose turn comes next when the score sheet's mid-round view closes:
// a seat as the turn names it, so the two cannot drift apart.
#include "round/CardTurn.h"

namespace tt {

using StoredTurn = CardTurn;

}  // namespace tt
