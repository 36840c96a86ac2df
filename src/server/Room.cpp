// SPDX-License-Identifier: MIT
#include "server/Room.h"

#include <algorithm>
#include <utility>

#include "cards/Rules.h"
#include "model/SeatView.h"
#include "server/Messages.h"

namespace tt::server {

namespace {

using model::Phase;

// RuledOut::No becomes Refusal::None, which Move reads as no objection before it asks the match
// itself.
model::Refusal FromRules(cards::RuledOut why) {
  switch (why) {
    case cards::RuledOut::FollowSuit: return model::Refusal::FollowSuit;
    case cards::RuledOut::BeatWinning: return model::Refusal::BeatWinning;
    case cards::RuledOut::PlaySpade: return model::Refusal::PlaySpade;
    case cards::RuledOut::No: break;
  }
  return model::Refusal::None;
}

// The table's rule for a card a person holds, in any seat; the match holds
// seat 0 to it already and a computer seat only to its follow run.
model::Refusal PersonRefusal(const model::Match& match, model::Seat seat, const model::Move& move) {
  // A bid, a wrong phase or a wrong turn is not judged here; match_.Apply gives the answer to
  // those.
  if (move.kind != model::Move::Kind::Card || match.phase() != Phase::Playing || seat != match.toAct()) {
    return model::Refusal::None;
  }
  const model::HandCards& hand = match.hand(seat);
  const int position = hand.Find(move.card);
  // Nor is a card he does not hold, or a lead: WhyRuledOut needs a position in the hand and a
  // trick to compare with.
  if (position < 0 || match.trick().Empty()) return model::Refusal::None;
  return FromRules(cards::WhyRuledOut(hand.Values(), match.trick().Table(), position));
}

}  // namespace

// AutoMove uses this list for a move made in a person's place, so that it keeps to the rule his
// own moves are held to.
model::Moves PersonLegal(const model::Match& match) {
  if (match.phase() != Phase::Playing) return match.Legal();
  return model::LegalCards(match.hand(match.toAct()), match.trick(), true);
}

// save must hold a call, since Seat and Applied use it unchecked. think may be empty; hard
// computer seats then choose on the spot in AutoMove.
Room::Room(std::string code, bool quick, policies::Level level, const Pacing& pacing, SaveCall save, ThinkCall think)
    : code_(std::move(code)),
      quick_(quick),
      level_(level),
      pacing_(pacing),
      save_(std::move(save)),
      think_(std::move(think)),
      computer_(policies::MakeLevel(level)) {}

int Room::People() const {
  return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const SeatInfo& s) { return s.Person(); }));
}

// Fills the lowest free seat, and gives nothing once the match has started or all seats are taken.
// The connection is not set here; Attach does that.
std::optional<model::Seat> Room::Seat(const std::string& name, const std::string& token, Millis now) {
  if (stage_ != RoomStage::Lobby) return std::nullopt;
  for (model::Seat s = 0; s < model::Seats; ++s) {
    if (seats_[s].Person()) continue;
    seats_[s].name = name.empty() ? "Player" : name;
    seats_[s].token = token;
    // Zero means nobody has sat down yet, so only the first person sets the opening time.
    if (openedAt_ == 0) openedAt_ = now;
    lastSeen_ = now;
    save_(*this);
    return s;
  }
  return std::nullopt;
}

std::optional<model::Seat> Room::SeatOfToken(const std::string& token) const {
  for (model::Seat s = 0; s < model::Seats; ++s) {
    if (seats_[s].Person() && seats_[s].token == token) return s;
  }
  return std::nullopt;
}

void Room::Attach(model::Seat seat, std::shared_ptr<Peer> peer, Millis now) {
  SeatInfo& info = seats_[seat];
  if (info.peer && info.peer != peer) info.peer->Close("This seat was taken up on another connection");
  info.peer = std::move(peer);
  info.away = false;
  SendSeats();
  // With no events the update simply shows the table as it stands. changedAt_ is not touched, so
  // coming back on a new connection does not restart the turn's clock.
  if (stage_ != RoomStage::Lobby) SendUpdate(seat, {}, model::NoSeat, AutoReason::None, now);
}

void Room::Detach(model::Seat seat, const Peer* peer, Millis now) {
  // A connection that Attach has replaced may report its end late; it must not unseat the new one.
  if (seats_[seat].peer.get() != peer) return;
  seats_[seat].peer.reset();
  lastSeen_ = now;
  SendSeats();
}

// Zero means somebody is connected now; otherwise it is the time the last seat was taken or let
// go, or the room restored.
Millis Room::IdleSince() const {
  const bool anyone = std::any_of(seats_.begin(), seats_.end(), [](const SeatInfo& s) { return s.peer != nullptr; });
  return anyone ? 0 : lastSeen_;
}

void Room::Close() {
  for (SeatInfo& info : seats_) {
    // The seat is emptied before the call, so a Detach that the closing sets off finds no match
    // and does nothing.
    if (std::shared_ptr<Peer> peer = std::exchange(info.peer, nullptr)) peer->Close("The room has closed");
  }
}

void Room::Start(const std::vector<std::string>& names, Millis now) {
  if (stage_ != RoomStage::Lobby) return;
  for (SeatInfo& info : seats_) {
    if (info.Person()) continue;
    info.computer = true;
    // Each seat draws on its own, so two computer seats may share a name.
    info.name = names.empty() ? "Computer" : names[random_.Range(0, static_cast<int>(names.size()))];
  }
  // Set before the messages and the deal: the seats message carries the stage, and Deadline and
  // StartThinking do nothing outside Playing.
  stage_ = RoomStage::Playing;
  SendSeats();
  Applied(match_.Deal(random_), model::NoSeat, AutoReason::None, now);
}

std::string Room::Move(model::Seat seat, const model::Move& move, Millis now) {
  if (stage_ != RoomStage::Playing) return "The match has not started";
  // Asked before Apply, because the match holds the other seats only to a looser rule and would
  // let the card through.
  const model::Refusal person = PersonRefusal(match_, seat, move);
  if (person != model::Refusal::None) return model::RefusalText(person, match_.trick().Table());
  const model::Outcome outcome = match_.Apply(seat, move);
  if (!outcome.Applied()) {
    // Before the first card of a trick there is no table to name in the refusal, so an empty one
    // stands in.
    const cards::Table table = match_.trick().Empty() ? cards::Table{} : match_.trick().Table();
    return model::RefusalText(outcome.refused, table);
  }
  seats_[seat].away = false;
  Applied(outcome.events, model::NoSeat, AutoReason::None, now);
  return {};
}

void Room::Present(model::Seat seat, Millis now) {
  if (!seats_[seat].away) return;
  seats_[seat].away = false;
  SendSeats();
  const model::Phase phase = match_.phase();
  if (stage_ == RoomStage::Playing && SeatToAct() == seat && (phase == Phase::Bidding || phase == Phase::Playing)) {
    // He gets a whole turn from now. Counted from the old start, his time might already be over
    // and the next Tick would mark him away again.
    changedAt_ = now;
    SendUpdate(seat, {}, model::NoSeat, AutoReason::None, now);
  }
}

void Room::Ready(model::Seat seat, Millis) {
  // Outside the score sheet the message is ignored; Applied clears the marks when the next sheet
  // comes up.
  if (match_.phase() == Phase::RoundScored) seats_[seat].ready = true;
}

bool Room::Automatic(model::Seat seat) const {
  const SeatInfo& info = seats_[seat];
  return info.computer || info.away || !info.peer;
}

std::optional<Millis> Room::DueOfTurn() const {
  const model::Seat seat = SeatToAct();
  const SeatInfo& info = seats_[seat];
  // The answer's arrival looks at the room again.
  if (ThinksAway() && !thought_) return std::nullopt;
  // Deadline must use this same sum, or the client would show another time than the one Tick acts
  // on.
  if (!Automatic(seat)) return changedAt_ + pacing_.turnMs;
  // A person whose server restarted gets his turn's time to come back.
  if (info.Person() && !info.peer) return std::max(changedAt_ + pacing_.computerMs, graceUntil_);
  return changedAt_ + pacing_.computerMs;
}

std::optional<Millis> Room::NextDue() const {
  if (stage_ != RoomStage::Playing) return std::nullopt;
  switch (match_.phase()) {
    case Phase::Dealing: return changedAt_;
    case Phase::Bidding:
    case Phase::Playing: return DueOfTurn();
    case Phase::TrickFull: return changedAt_ + pacing_.gatherMs;
    case Phase::RoundScored: {
      // Only people who are connected, present and not yet ready hold the sheet open; without any,
      // the short pause applies.
      const bool allReady = std::all_of(seats_.begin(), seats_.end(), [](const SeatInfo& s) {
        return !s.Person() || s.ready || s.away || !s.peer;
      });
      return changedAt_ + (allReady ? pacing_.computerMs : pacing_.sheetMs);
    }
    case Phase::MatchOver: break;
  }
  return std::nullopt;
}

// Zero means that no clock runs: the match is not being played, the phase has no turn, or the seat
// is moved for automatically.
Millis Room::Deadline() const {
  if (stage_ != RoomStage::Playing) return 0;
  const Phase phase = match_.phase();
  if ((phase != Phase::Bidding && phase != Phase::Playing) || Automatic(SeatToAct())) return 0;
  return changedAt_ + pacing_.turnMs;
}

void Room::Tick(Millis now) {
  // The due time is worked out anew after each step, as Applied sets changedAt_ to now. With a
  // trick full since 3900 and a gather pause of 1000, a Tick at 5000 gathers it, and the next
  // pause counts from 5000, not 4900.
  for (std::optional<Millis> due = NextDue(); due && *due <= now; due = NextDue()) {
    switch (match_.phase()) {
      case Phase::Dealing: Applied(match_.Deal(random_), model::NoSeat, AutoReason::None, now); break;
      case Phase::Bidding:
      case Phase::Playing: {
        const model::Seat seat = SeatToAct();
        SeatInfo& info = seats_[seat];
        AutoReason why = AutoReason::None;
        // A seat can be both disconnected and away, and disconnected is the reason given. What
        // remains, connected and present, can only have run out of time.
        if (info.Person()) why = !info.peer ? AutoReason::Disconnected : info.away ? AutoReason::Away : AutoReason::Timeout;
        AutoMove(seat, why, now);
        if (why == AutoReason::Timeout) {
          // From now on his turns take the short computer pause, until Move, Present or Attach
          // clears the mark.
          info.away = true;
          SendSeats();
        }
        break;
      }
      case Phase::TrickFull: Applied(match_.Gather().events, model::NoSeat, AutoReason::None, now); break;
      case Phase::RoundScored:
        match_.NextRound();
        Applied(match_.Deal(random_), model::NoSeat, AutoReason::None, now);
        break;
      case Phase::MatchOver: return;
    }
  }
}

// A policy sees only the seat's view: a person's move is the Normal
// policy's, held to the table's rule, a computer seat's is its level's; where
// a pick falls outside the rule the first card allowed is played.
void Room::AutoMove(model::Seat seat, AutoReason why, Millis now) {
  model::SeatView view = model::ViewOf(match_, seat);
  model::Move move;
  if (seats_[seat].Person()) {
    view.legal = PersonLegal(match_);
    move = classic_.Choose(view, random_);
  } else if (thought_) {
    // Taken out as it is used, so one answer cannot serve two turns.
    move = *std::exchange(thought_, std::nullopt);
  } else {
    move = computer_->Choose(view, random_);
  }
  // The fallback needs at least one legal move in the view.
  if (!view.legal.Allows(move)) move = view.legal.At(0);
  const model::Outcome outcome = match_.Apply(seat, move);
  Applied(outcome.events, why == AutoReason::None ? model::NoSeat : seat, why, now);
}

// Every step of play, by a person, a policy or the clock, passes through here after the match has
// changed. The clock and stage are set before the updates go out, because the updates are built
// from them.
void Room::Applied(const model::Events& events, model::Seat autoSeat, AutoReason why, Millis now) {
  changedAt_ = now;
  // A new number makes the answer to any thinking still under way stale; Thought drops it.
  ++turn_;
  thinking_ = false;
  thought_.reset();
  if (events.Has(model::EventKind::RoundScored)) {
    for (SeatInfo& info : seats_) info.ready = false;
  }
  if (events.Has(model::EventKind::MatchOver)) {
    stage_ = RoomStage::Finished;
    finishedAt_ = now;
  }
  for (model::Seat s = 0; s < model::Seats; ++s) SendUpdate(s, events, autoSeat, why, now);
  if (SafePoint(events)) save_(*this);
  StartThinking();
}

bool Room::ThinksAway() const {
  // The phase is tested before the seat is looked up, so SeatToAct is used as an index only while
  // somebody has a turn.
  if (!think_ || level_ != policies::Level::Hard || stage_ != RoomStage::Playing) return false;
  const Phase phase = match_.phase();
  return (phase == Phase::Bidding || phase == Phase::Playing) && seats_[SeatToAct()].computer;
}

// The thinking starts as the turn does, so it has the seat's whole pause.
void Room::StartThinking() {
  if (!ThinksAway()) return;
  // Set before the call, so that an answer given from within it would be accepted. turn_ goes
  // along and must come back with the answer.
  thinking_ = true;
  std::uint64_t seed = 0;
  SecureBytes(&seed, sizeof seed);
  think_(*this, turn_, model::ViewOf(match_, SeatToAct()), seed);
}

// Only keeps the move. The next Tick plays it, no sooner than the computer pause after the turn
// began.
void Room::Thought(std::uint64_t turn, const model::Move& move) {
  if (turn != turn_ || !thinking_) return;
  thinking_ = false;
  thought_ = move;
}

bool Room::SafePoint(const model::Events& events) const {
  // A bid or a card in mid-trick does not cause a save, so the state last saved can be up to a
  // trick behind the table.
  return events.Has(model::EventKind::Dealt) || events.Has(model::EventKind::TrickWon);
}

void Room::SendSeats() {
  // One string is shared by all four seats, as it holds nothing meant for a single seat.
  const auto message = std::make_shared<const std::string>(SeatsMessage(*this));
  for (const SeatInfo& info : seats_) {
    if (info.peer) info.peer->Send(message);
  }
}

void Room::SendUpdate(model::Seat seat, const model::Events& events, model::Seat autoSeat, AutoReason why, Millis now) {
  const SeatInfo& info = seats_[seat];
  if (!info.peer) return;
  // Only the seat to act is told a time; a deadline already past is sent as 0, never as a negative
  // number.
  const Millis deadline = SeatToAct() == seat ? Deadline() : 0;
  const Millis left = deadline > now ? deadline - now : 0;
  info.peer->Send(std::make_shared<const std::string>(UpdateMessage(*this, seat, events, autoSeat, why, left)));
}

// Times start afresh from now rather than from before the restart, so no turn is overdue at once.
// Nothing is sent; each person gets the table from Attach on coming back.
void Room::Restore(RoomStage stage, std::array<SeatInfo, model::Seats> seats, const model::Match& match, Millis now) {
  stage_ = stage;
  seats_ = std::move(seats);
  match_ = match;
  changedAt_ = now;
  openedAt_ = now;
  lastSeen_ = now;
  finishedAt_ = stage == RoomStage::Finished ? now : 0;
  // One full turn's time for people to reconnect before DueOfTurn lets their seats be played for
  // them.
  graceUntil_ = now + pacing_.turnMs;
  ++turn_;
  thinking_ = false;
  thought_.reset();
  StartThinking();
}

}  // namespace tt::server
