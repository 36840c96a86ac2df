#include "app/GameScene.h"

#include "app/ArtNames.h"
#include "app/MenuPageScene.h"
#include "app/ScoreSheetScene.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "platform/SoundSource.h"
#include "round/SeatNames.h"
#include "scores/ScoreBoard.h"

namespace tt {

namespace {

ScoreBoard& BuildGameManager(Scene& scene) {
  GameObject& manager = scene.CreateObject(std::string(names::GameManager));
  manager.SetTag(std::string(tags::GameManager));
  auto& music = manager.AddComponent<SoundSource>();
  music.loop = true;
  music.playOnEnable = true;
  music.volume = 0.6f;
  auto& board = manager.AddComponent<ScoreBoard>();
  board.BackgroundMusic = {art::MusicA, art::MusicB};
  board.ExplosiveClip = art::MatchStart;
  manager.AddComponent<UIScript>().ButtonSounds = {art::Tap, art::SecondClick, art::Tap, art::Credits};
  manager.AddComponent<CardBackSelector>();
  return board;
}

}  // namespace

void BuildGameScene(Scene& scene) {
  ScoreBoard& board = BuildGameManager(scene);
  BuildMenuPage(scene, board);
  board.ActivationList.push_back(&BuildScoreStrip(scene, board));
  BuildScoreSheet(scene, board);
  BuildFade(scene, board);
}

}  // namespace tt
