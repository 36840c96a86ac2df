// SPDX-License-Identifier: MIT
#pragma once
// The one scene of the game: the menu page, the score sheet, the fade of the
// match start and the table, with "GameManager" carrying the components that
// live from one load of the scene to the next.
#include "app/OnlineSeat.h"
#include "platform/scene/Scene.h"

namespace tt {

class ResumeKeeper;

void BuildGameScene(Scene& scene);
// With a server set (online.server, else the Server preference) and a link
// to reach it, the second mode plays at the server's tables.
void BuildOnlineGameScene(Scene& scene, const OnlinePlay& online);
// The scene with the keeper of the match in progress wired in. A room given
// at start is joined from the first scene only, not from every reload.
Scene::Builder GameSceneKeptBy(ResumeKeeper& keeper, OnlinePlay online = {});

}  // namespace tt
