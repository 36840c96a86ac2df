// SPDX-License-Identifier: MIT
#pragma once
// The menu's online play, built only when a server is set: the connection
// check that asks the server, the quick match's seat, and "Play with friends"
// beside "Online match" with its room panel.
#include "app/OnlineSeat.h"
#include "platform/scene/Scene.h"

namespace tt {

class ScoreBoard;

namespace names {
inline constexpr const char* FriendsPanel = "FriendsPanel";
}  // namespace names

// After the scene's session has been wired (an OnlineSeat on "GameManager"):
// it adds to the menu. Nothing without a session.
void BuildOnlineMenu(Scene& scene, ScoreBoard& board, const OnlinePlay& online);

}  // namespace tt
