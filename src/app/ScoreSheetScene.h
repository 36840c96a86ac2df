// SPDX-License-Identifier: MIT
#pragma once
// The score sheet (a panel over the table with the totals row, a row for each
// round and the OK button) and the table's own score strip and sheet button.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tt {

class ScoreBoard;

// Wires the sheet's rows, cells and OK button into the board.
void BuildScoreSheet(Scene& scene, ScoreBoard& board);
// The running totals on the table and the button that opens the sheet; the
// returned object starts switched off and belongs with the table.
GameObject& BuildScoreStrip(Scene& scene, ScoreBoard& board);

}  // namespace tt
