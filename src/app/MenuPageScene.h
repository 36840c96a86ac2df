// SPDX-License-Identifier: MIT
#pragma once
// The menu page ("MenuPage") with its two play buttons, the name panel and the
// connection error, and the full-screen fade of the match start.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tt {

class ScoreBoard;

// Wires the buttons to the board and sets its ErrorText and UsernamePanel.
GameObject& BuildMenuPage(Scene& scene, ScoreBoard& board);
// The fade image over everything, with the clips of the match start.
void BuildFade(Scene& scene, ScoreBoard& board);

}  // namespace tt
