#pragma once
// The one scene of the game: the menu page, the score sheet, the fade of the
// match start and the table, with "GameManager" carrying the components that
// live from one load of the scene to the next.
#include "platform/Scene.h"

namespace tt {

class ResumeKeeper;

void BuildGameScene(Scene& scene);
// The scene with the keeper of the match in progress wired in.
Scene::Builder GameSceneKeptBy(ResumeKeeper& keeper);

}  // namespace tt
