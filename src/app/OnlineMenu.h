#pragma once
// The menu's online play, built only when a server is set: the connection
// check that asks the server, the quick match's seat, and "Play with friends"
// beside "Online match" with its room panel.
#include "app/OnlineStart.h"
#include "platform/Scene.h"

namespace tt {

class ScoreBoard;

namespace names {
inline constexpr const char* PlayWithFriends = "PlayWithFriends";
inline constexpr const char* FriendsPanel = "FriendsPanel";
}  // namespace names

// After the scene's parts have been handed out: it adds to them.
void BuildOnlineMenu(Scene& scene, ScoreBoard& board, const OnlineStart& online);

}  // namespace tt
