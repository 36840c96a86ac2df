#include "app/GameScene.h"

#include "app/ArtNames.h"
#include "app/MatchKeeper.h"
#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/OnlineMenu.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "app/TableSpine.h"
#include "cards/SeatNames.h"
#include "menus/MenuNames.h"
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


void WireTable(Scene& scene, ScoreBoard& board, const TableSpine& spine) {
  for (std::string_view part : {table::Root, table::Canvas}) board.ActivationList.push_back(&scene.RequireAny(part));
  board.Bids.clear();
  board.Bids.push_back(spine.human->BidText);
  for (const Ref<BotAI>& bot : spine.bots) board.Bids.push_back(bot->BidText);
}

// The menu's half of the spine, once everything has been built.
void AddMenuParts(Scene& scene, ScoreBoard& board, TableSpine& spine) {
  GameObject& manager = board.Object();
  spine.board = &board;
  spine.menu = manager.GetComponent<UIScript>();
  spine.backs = manager.GetComponent<CardBackSelector>();
  spine.menuPage = &scene.RequireAny(names::MenuPage);
  spine.creditsPanel = &scene.RequireAny(names::CreditsPanel);
}

}  // namespace

void BuildGameScene(Scene& scene) { BuildOnlineGameScene(scene, {}); }

void BuildOnlineGameScene(Scene& scene, const OnlineStart& online) {
  ScoreBoard& board = BuildGameManager(scene);
  TableSpine spine = BuildTable(scene);
  WireTable(scene, board, spine);
  BuildMenuPage(scene, board);
  board.ActivationList.push_back(&BuildScoreStrip(scene, board));
  BuildScoreSheet(scene, board);
  BuildFade(scene, board);
  BuildMenuPanels(scene);
  AddMenuParts(scene, board, spine);
  CheckWired(spine);
  HandOut(spine);
  BuildOnlineMenu(scene, board, online);
}

Scene::Builder GameSceneKeptBy(MatchKeeper& keeper, OnlineStart online) {
  return [&keeper, online](Scene& scene) mutable {
    BuildOnlineGameScene(scene, online);
    online.room.clear();
    keeper.Wire(scene);
  };
}

}  // namespace tt
