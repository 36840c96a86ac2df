// SPDX-License-Identifier: MIT
#include "app/GameScene.h"

#include "app/ArtNames.h"
#include "app/MenuPageScene.h"
#include "app/MenuPanels.h"
#include "app/OnlineMenu.h"
#include "app/ResumeKeeper.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "app/TableSpine.h"
#include "menus/CardBackSelector.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/SoundSource.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

// Creates the object that carries the board, the music and the menu's scripts. It comes first in
// the build because later steps take the returned board and AddMenuParts looks the two scripts up
// on its object.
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
  // The menu's panels give these their sounds and pictures (BuildMenuPanels).
  manager.AddComponent<UIScript>();
  manager.AddComponent<CardBackSelector>();
  return board;
}


// Looks the table's parts up by name, so BuildTable must have run.
void WireTable(Scene& scene, ScoreBoard& board, const TableSpine& spine) {
  for (std::string_view part : {table::Root, table::Canvas}) board.ActivationList.push_back(&scene.RequireAny(part));
  board.Bids.clear();
  // The human's bid text goes in first and the bots' follow in the spine's order, so index 0 is
  // the human seat.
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

namespace {

// Adds online play only when there is both an address and a way to make a link; otherwise it
// returns with the board and engine untouched. A server passed in wins over the stored preference.
void WireOnline(Scene& scene, const TableSpine& spine, const OnlinePlay& online) {
  const std::string url = online.server.empty() ? scene.Device().prefs->GetString(prefs::Server) : online.server;
  if (url.empty() || !online.makeLink) return;
  ScoreBoard& board = *spine.board;
  auto& seat = board.Object().AddComponent<OnlineSeat>();
  seat.url = url;
  seat.Make(online.makeLink());
  seat.board = &board;
  seat.engine = spine.engine;
  seat.menu = spine.menu;
  // The handlers below outlive this call, so they hold Refs and test Get() each time they run
  // instead of keeping raw pointers.
  Ref<OnlineSeat> seatRef(&seat);
  GameController& engine = *spine.engine;
  engine.parts.dealThese = [dealer = spine.dealer](std::vector<std::vector<std::string>> hands) {
    if (LoadCards* d = dealer.Get()) d->PresetHands = std::move(hands);
  };
  // The second mode plays at the server's table when the session holds a seat there.
  board.menu.SetMultiplayer = [original = board.menu.SetMultiplayer, seatRef, engineRef = spine.engine](bool multiplayer) {
    // The handler that was set before is copied into this one and runs first, so its work is kept.
    if (original) original(multiplayer);
    const OnlineSeat* s = seatRef.Get();
    // Choosing the other mode, or a seat that is gone, clears the session and so detaches the
    // engine from the server.
    if (GameController* e = engineRef.Get()) e->parts.online = multiplayer && s ? s->Session() : nullptr;
  };
  board.menu.SetNames = [original = board.menu.SetNames, engineRef = spine.engine, menu = spine.menu] {
    const GameController* e = engineRef.Get();
    online::OnlineSession* session = e && e->Online() ? e->parts.online : nullptr;
    UIScript* ui = menu.Get();
    if (session && ui && session->Ticket()) {
      const model::Seat mine = session->Ticket()->seat;
      ui->ResumedNames.clear();
      // Walks round the table from the seat after the player's own: with four seats and mine at 2,
      // the labels are those of 3, 0 and 1.
      for (int k = 1; k < model::Seats; ++k) {
        ui->ResumedNames.push_back(OnlineSeat::SeatLabel(*session, static_cast<model::Seat>((mine + k) % model::Seats)));
      }
    }
    // Runs last, so the earlier handler finds ResumedNames already filled.
    if (original) original();
  };
}

}  // namespace

void BuildGameScene(Scene& scene) { BuildOnlineGameScene(scene, OnlinePlay{}); }

// The order matters: the spine is checked and handed out only once AddMenuParts has filled it, and
// WireOnline wraps the menu handlers present by then, so a later step that replaced them would
// drop the wrapping.
void BuildOnlineGameScene(Scene& scene, const OnlinePlay& online) {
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
  WireOnline(scene, spine, online);
  BuildOnlineMenu(scene, board, online);
}

// The builder holds the keeper by reference, so the keeper must outlive it, while the online
// options are its own copy.
Scene::Builder GameSceneKeptBy(ResumeKeeper& keeper, OnlinePlay online) {
  return [&keeper, online](Scene& scene) mutable {
    BuildOnlineGameScene(scene, online);
    // Clearing the room in the builder's copy makes the join open on the first build only, not
    // again when the scene is rebuilt.
    online.room.clear();
    keeper.Wire(scene);
  };
}

}  // namespace tt
