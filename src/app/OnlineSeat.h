// SPDX-License-Identifier: MIT
#pragma once
// The scene's one session with a game server, on "GameManager": made when a
// server is set (--server, or the Server preference), gone with the scene.
// It keeps the seat's ticket in the preferences as the server gives it,
// drops it when the match ends or the server refuses it, and on a start with
// a ticket kept takes that seat back and goes straight to its table.
#include <functional>
#include <memory>
#include <string>

#include "menus/UIScript.h"
#include "online/OnlineSession.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"

namespace tt {

struct OnlinePlay {
  // The server's base address; "" for the Server preference, or none.
  std::string server;
  // The platform's link; without one the second mode stays at this device.
  std::function<std::unique_ptr<online::ServerLink>()> makeLink;
  // A friends' room to join at start (--room CODE, or the page's ?room=CODE).
  std::string room;
  // The page's address without its query, for a room's invite; "" on the desktop.
  std::string page;
};

class OnlineSeat : public ComponentOf<OnlineSeat> {
 public:
  std::string url;
  Ref<ScoreBoard> board;
  Ref<GameController> engine;
  Ref<UIScript> menu;

  // A seat's name on the table as the server gives it: a computer seat's
  // carries its badge (a gear), and a person whose last move the server made for him
  // an "auto" mark until he moves again.
  static std::string SeatLabel(const online::OnlineSession& session, model::Seat server);

  // Made with the scene, so that its parts can be handed the session as they
  // are built; it connects when the scene starts.
  void Make(std::unique_ptr<online::ServerLink> link) { session_ = std::make_shared<online::OnlineSession>(std::move(link)); }
  online::OnlineSession* Session() const { return session_.get(); }
  // The session, while it holds a seat at a table in play; null otherwise.
  online::OnlineSession* Playing() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::shared_ptr<online::OnlineSession> session_;
  // A kept seat was asked back at the start: its table opens once it is given.
  bool resuming_ = false;
  void ShowNames();
};

}  // namespace tt
