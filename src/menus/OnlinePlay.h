#pragma once
// The second play mode on a game server. The connection check asks the server
// itself: the match starts only once its link is open. The quick match's seat
// is asked for while the loading clip plays, and the table opens only when the
// server has seated the player at a started match; otherwise the player is
// told so and stays in the menu.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/Match.h"
#include "online/OnlineSession.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Sequence.h"

namespace tt {

class OnlinePlay : public ComponentOf<OnlinePlay> {
 public:
  // A server that has not answered by then is taken for none.
  static constexpr double AnswerSeconds = 4;
  inline static const std::string NoSeatWords = "No online table was ready for you. Try again.";

  // The scene's session, null when no server is set.
  online::OnlineSession* session = nullptr;
  // The server's base address, "ws://127.0.0.1:8845".
  std::string server;
  // The menu's connection error: a text shown by enabling it, and its clip.
  ObjectRef ErrorText;

  // Opens the link to the server and answers through done once it is open,
  // or failed, or silent for AnswerSeconds.
  void AskServer(std::function<void(bool answered)> done);
  // Quick match: a seat at the next table the server fills.
  void SeekSeat();
  // A room was made or joined: the seat comes with the room.
  void SeatAsked() { asked_ = true; }
  bool SeatAskedFor() const { return asked_; }
  // The room is left: no table opens for a seat given up.
  void GiveUpSeat();
  // This menu asked for a seat and the server has given one at a started match.
  bool Seated() const;
  void SayNoSeat();
  // The seats' names for the table, in seat order from this device's seat.
  std::array<std::string, 4> TableNames() const;

  // The session's seats turned so that the ticket's seat comes first.
  static std::array<online::SeatInfo, 4> TurnedSeats(const std::array<online::SeatInfo, model::Seats>& seats,
                                                     model::Seat mine);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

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
