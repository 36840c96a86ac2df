/*
 * Assembles the whole game scene in one pass. The manager object comes first, because later
 * builders are handed its score board. WireTable then joins board and table: it looks up the
 * table's objects by name and reads their components without a null check, so BuildTable has to
 * have run before it.
 */
#include "app/GameScene.h"

#include "app/ArtNames.h"
#include "app/MatchKeeper.h"
#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "cards/SeatNames.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "platform/SoundSource.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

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
  manager.AddComponent<CardBackSelector>().CardBackImage = art::Back(0);
  return board;
}


void WireTable(Scene& scene, ScoreBoard& board) {
  for (std::string_view part : {table::Root, table::Canvas}) board.ActivationList.push_back(&scene.RequireAny(part));
  // Bids ends up with the human seat first and then the three bots in order, whatever it held
  // before.
  board.Bids.clear();
  board.Bids.push_back(scene.RequireAny(seats::Player).GetComponent<PlayerScript>()->BidText);
  for (std::string_view bot : {seats::Bot1, seats::Bot2, seats::Bot3}) {
    board.Bids.push_back(scene.RequireAny(bot).GetComponent<BotAI>()->BidText);
  }
  // The callback holds a Ref, not a plain reference, so it does nothing once Get no longer yields
  // the board.
  Ref<ScoreBoard> sheet(&board);
  scene.RequireAny(names::SceneManager).GetComponent<GameController>()->roundEnd.UpdateRecord = [sheet] {
    if (ScoreBoard* b = sheet.Get()) b->UpdateRecord();
  };
}

}  // namespace

void BuildGameScene(Scene& scene) {
  ScoreBoard& board = BuildGameManager(scene);
  BuildTable(scene);
  WireTable(scene, board);
  BuildMenuPage(scene, board);
  board.ActivationList.push_back(&BuildScoreStrip(scene, board));
  BuildScoreSheet(scene, board);
  BuildFade(scene, board);
  BuildMenuPanels(scene);
}

Scene::Builder GameSceneKeptBy(MatchKeeper& keeper) {
  // The keeper is captured by reference and has to outlive the builder. Wire comes last, when the
  // scene's objects exist.
  return [&keeper](Scene& scene) {
    BuildGameScene(scene);
    keeper.Wire(scene);
  };
}

}  // namespace tt
