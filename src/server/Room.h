// SPDX-License-Identifier: MIT
#pragma once
// One table of the server: its seats, the match it runs and the clock that
// paces it. The room is the authority: every move is checked by the match's
// rules before it changes anything, computer seats play at the room's level,
// absent people are moved by the Normal policy, and each person is sent only
// what his seat may know. It knows nothing of sockets: a person's connection
// is a Peer.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Match.h"
#include "policies/ClassicPolicy.h"
#include "policies/Level.h"
#include "server/SecureRandom.h"
#include "server/Settings.h"

namespace tt::server {

// Where a room's messages to one seat go.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual void Send(std::shared_ptr<const std::string> message) = 0;
  // The seat has no more use for this connection: it was taken up by another
  // one, or the room closed.
  virtual void Close(std::string_view reason) = 0;
};

struct SeatInfo {
  std::string name;
  std::string token;
  bool computer = false;
  // A person who let a turn run out; his moves are made for him until he moves again.
  bool away = false;
  // Closed the score sheet of the round just scored.
  bool ready = false;
  std::shared_ptr<Peer> peer;
  bool Person() const { return !token.empty(); }
};

enum class RoomStage : std::uint8_t { Lobby, Playing, Finished };

// Why a person's move was made by the server.
enum class AutoReason : std::uint8_t { None, Timeout, Away, Disconnected };

class Room {
 public:
  // Called at the match's safe points (a round dealt, a trick gathered, a
  // round scored) and whenever a seat changes hands: what a restarted server
  // needs to go on.
  using SaveCall = std::function<void(const Room&)>;
  // Hands a computer seat's decision to threads of their own, for a level
  // whose thinking would hold up every other room (Hard): the move for the
  // view, drawn from the seed, is to come back through Thought with the turn.
  // Without one the room decides at once.
  using ThinkCall = std::function<void(const Room&, std::uint64_t turn, const model::SeatView&, std::uint64_t seed)>;

  Room(std::string code, bool quick, policies::Level level, const Pacing& pacing, SaveCall save, ThinkCall think = {});

  const std::string& Code() const { return code_; }
  bool Quick() const { return quick_; }
  policies::Level Level() const { return level_; }
  RoomStage Stage() const { return stage_; }
  const model::Match& Match() const { return match_; }
  const SeatInfo& SeatAt(model::Seat seat) const { return seats_[seat]; }
  int People() const;
  bool Full() const { return People() == model::Seats; }
  Millis OpenedAt() const { return openedAt_; }
  // Since when no person is connected; 0 while one is.
  Millis IdleSince() const;
  // When the match ended; 0 while it goes on.
  Millis FinishedAt() const { return finishedAt_; }

  // A new person in the next free seat before the match starts; nothing when full.
  std::optional<model::Seat> Seat(const std::string& name, const std::string& token, Millis now);
  // The seat holding the token, for a person coming back.
  std::optional<model::Seat> SeatOfToken(const std::string& token) const;
  // The person's connection, new or returning; he is sent the table as it stands.
  void Attach(model::Seat seat, std::shared_ptr<Peer> peer, Millis now);
  // The connection dropped; the seat is kept, and moved for him meanwhile.
  void Detach(model::Seat seat, const Peer* peer, Millis now);
  // Empty seats become computer seats named from names, and the match is dealt.
  void Start(const std::vector<std::string>& names, Millis now);

  // A person's move; refused with its reason, and nothing changed, unless it
  // is his seat's turn and the rules allow it. Empty when applied.
  std::string Move(model::Seat seat, const model::Move& move, Millis now);
  // The person said something: he is at the table again, not away.
  // On his own turn he gets its whole time, and is told so.
  void Present(model::Seat seat, Millis now);
  // The person has closed the score sheet.
  void Ready(model::Seat seat, Millis now);

  // Lets every connection go, telling it why.
  void Close();

  // The decision asked of ThinkCall for that turn; one for a turn gone by is dropped.
  void Thought(std::uint64_t turn, const model::Move& move);

  // Does what is due by now: computer moves, moves of people whose time ran
  // out, gathering a trick, the next round.
  void Tick(Millis now);
  // When Tick has something to do next; nothing when the room waits for a person's connection only.
  std::optional<Millis> NextDue() const;
  // A person's time left to act, for the views.
  Millis Deadline() const;

  // A room read back from the database, all its people away until they reconnect.
  void Restore(RoomStage stage, std::array<SeatInfo, model::Seats> seats, const model::Match& match, Millis now);

 private:
  model::Seat SeatToAct() const { return match_.toAct(); }
  bool Automatic(model::Seat seat) const;
  // A computer seat to act whose level thinks on ThinkCall's threads.
  bool ThinksAway() const;
  void StartThinking();
  std::optional<Millis> DueOfTurn() const;
  void AutoMove(model::Seat seat, AutoReason why, Millis now);
  void Applied(const model::Events& events, model::Seat autoSeat, AutoReason why, Millis now);
  bool SafePoint(const model::Events& events) const;
  void SendSeats();
  void SendUpdate(model::Seat seat, const model::Events& events, model::Seat autoSeat, AutoReason why, Millis now);

  std::string code_;
  bool quick_;
  policies::Level level_;
  Pacing pacing_;
  SaveCall save_;
  ThinkCall think_;
  RoomStage stage_ = RoomStage::Lobby;
  std::array<SeatInfo, model::Seats> seats_{};
  model::Match match_ = model::Match::New();
  // When the match last changed: every pace counts from it.
  Millis changedAt_ = 0;
  Millis openedAt_ = 0;
  Millis finishedAt_ = 0;
  Millis lastSeen_ = 0;
  // After a restart, people who have not reconnected yet are not moved for before this.
  Millis graceUntil_ = 0;
  SecureRandom random_;
  policies::ClassicPolicy classic_;
  std::unique_ptr<policies::Policy> computer_;
  // Counts the match's changes: a decision asked for one is of no use after the next.
  std::uint64_t turn_ = 0;
  bool thinking_ = false;
  std::optional<model::Move> thought_;
};

// A person is held to the table's rule in every seat: beat the winning card
// with the led suit when the hand can.
model::Moves PersonLegal(const model::Match& match);

}  // namespace tt::server
