// SPDX-License-Identifier: MIT
#pragma once
// The menu's side of a game server. The connection check asks the server
// itself: a second-mode match starts only once the link to it is open. The
// quick match's seat is asked for while the loading clip plays, and the table
// opens only when the server has seated the player at a started match;
// otherwise the player is told so and stays in the menu.
#include <array>
#include <functional>
#include <string>

#include "model/Match.h"
#include "online/OnlineSession.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"

namespace tt {

class OnlineLobby : public ComponentOf<OnlineLobby> {
 public:
  // A server that has not answered by then is taken for none.
  static constexpr double AnswerSeconds = 4;
  inline static const std::string NoSeatWords = "No online table was ready for you. Try again.";

  // The scene's session, made once the scene starts; null when none is.
  std::function<online::OnlineSession*()> findSession;
  // The menu's connection error: a text shown by enabling it, and its clip.
  ObjectRef ErrorText;

  online::OnlineSession* Session() const { return findSession ? findSession() : nullptr; }
  // Opens the link to the server when it is not open, and answers through
  // done once it is open, or failed, or silent for AnswerSeconds.
  void AskServer(std::function<void(bool answered)> done);
  // Quick match: a seat at the next table the server fills.
  void SeekSeat();
  // A room was made or joined: the seat comes with the room.
  void SeatAsked() { asked_ = true; }
  bool SeatAskedFor() const { return asked_; }
  // The room is left: no table opens for a seat given up.
  void GiveUpSeat();
  // The server has seated the player at a started match.
  bool Seated() const;
  void SayNoSeat();

 protected:
  void OnFirstFrame() override;

 private:
  Sequence WaitForAnswer(std::function<void(bool)> done, int check);
  bool LinkSettled() const;
  void SetErrorWords(const std::string& words);

  std::string connectionWords_;
  bool asked_ = false;
  // Each press starts a check of its own; only the latest one answers.
  int checks_ = 0;
};

}  // namespace tt
