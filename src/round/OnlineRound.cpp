// SPDX-License-Identifier: MIT
#include "round/OnlineRound.h"

#include <utility>
#include <vector>

namespace tt {

namespace {

using model::Seat;

Seat Turn(Seat server, Seat mine) {
  return server == model::NoSeat ? model::NoSeat : static_cast<Seat>((server - mine + model::Seats) % model::Seats);
}

model::Trick Turned(const model::Trick& trick, Seat mine) {
  model::Trick out = trick;
  for (int i = 0; i < trick.count; ++i) out.plays[i].seat = Turn(trick.plays[i].seat, mine);
  out.leader = Turn(trick.leader, mine);
  out.winner = Turn(trick.winner, mine);
  return out;
}

template <typename T>
std::array<T, model::Seats> TurnedBySeat(const std::array<T, model::Seats>& values, Seat mine) {
  std::array<T, model::Seats> out{};
  for (Seat s = 0; s < model::Seats; ++s) out[Turn(s, mine)] = values[s];
  return out;
}

}  // namespace

model::MatchState TurnedState(const model::SeatView& view) {
  const Seat mine = view.seat;
  model::MatchState s;
  s.phase = view.phase;
  s.round = static_cast<std::uint8_t>(view.round);
  s.roundsScored = static_cast<std::uint8_t>(view.roundsScored);
  s.tricksPlayed = static_cast<std::uint8_t>(view.tricksPlayed);
  s.firstLeader = 1;
  s.roundLeader = Turn(view.roundLeader, mine);
  s.toAct = Turn(view.toAct, mine);
  s.trick = Turned(view.trick, mine);
  s.lastTrick = Turned(view.lastTrick, mine);
  s.bids = TurnedBySeat(view.bids, mine);
  s.won = TurnedBySeat(view.won, mine);
  s.tally = view.tally;
  for (int r = 0; r < view.roundsScored; ++r) s.scores[r] = TurnedBySeat(view.scores[r], mine);
  s.playOrder = view.playOrder;
  for (int c = 0; c < model::DeckSize; ++c) s.playedBy[c] = Turn(view.playedBy[c], mine);
  // Cards on the table are played even when the view's list of plays is missing.
  for (int i = 0; i < s.trick.count; ++i) s.playedBy[s.trick.plays[i].card] = s.trick.plays[i].seat;
  s.hands[0] = view.hand;
  const std::array<std::uint8_t, model::Seats> sizes = TurnedBySeat(view.handSizes, mine);
  int seat = 1;
  for (model::CardCode c = 0; c < model::DeckSize && seat < model::Seats; ++c) {
    if (view.hand.Contains(c) || s.playedBy[c] != model::NoSeat) continue;
    while (seat < model::Seats && s.hands[seat].size >= sizes[seat]) ++seat;
    if (seat < model::Seats) s.hands[seat].Insert(c);
  }
  return s;
}

OnlineRound::OnlineRound(online::OnlineSession& session) : session_(session) {
  if (const std::optional<online::SeatTicket> ticket = session_.Ticket()) mine_ = ticket->seat;
}

int OnlineRound::Local(Seat server) const { return Turn(server, mine_); }

Seat OnlineRound::Server(int local) const { return static_cast<Seat>((local + mine_) % model::Seats); }

void OnlineRound::Poll() {
  session_.Poll();
  if (const std::optional<online::SeatTicket> ticket = session_.Ticket()) mine_ = ticket->seat;
  while (std::optional<online::OnlineUpdate> update = session_.TakeUpdate()) Take(*update);
  if (std::string refused = session_.TakeRefusal(); !refused.empty()) {
    refusal_ = std::move(refused);
    if (!sent_.empty()) sent_.pop_front();
  }
}

// A round is taken up at the start of a trick: the cards on the table go back
// to their seats and come again as told moves, so that the table plays them
// out as it plays any other.
model::MatchState OnlineRound::RoundOf(const model::SeatView& view, std::vector<Told>& replay) {
  model::MatchState s = TurnedState(view);
  if (s.trick.count == 0 || (s.phase != model::Phase::Playing && s.phase != model::Phase::TrickFull)) return s;
  const model::Trick trick = s.trick;
  for (int i = 0; i < trick.count; ++i) {
    const model::Play& play = trick.plays[i];
    s.hands[play.seat].Insert(play.card);
    s.playedBy[play.card] = model::NoSeat;
    s.playOrder[s.tricksPlayed * model::Seats + i] = model::NoCard;
  }
  s.trick = {};
  s.trick.leader = trick.leader;
  s.phase = model::Phase::Playing;
  s.toAct = trick.leader;
  for (int i = 0; i < trick.count; ++i) replay.push_back({false, trick.plays[i].seat, model::Move::PlayCard(trick.plays[i].card), {}});
  return s;
}

void OnlineRound::Take(const online::OnlineUpdate& update) {
  mine_ = update.view.seat;
  for (const online::OnlineEvent& e : update.events) {
    const model::Event& event = e.event;
    if (event.kind == model::EventKind::Dealt) {
      round_ = 0;
    } else if (event.kind == model::EventKind::BidMade && round_ != 0 && !bidsKnown_[event.seat]) {
      bidsKnown_[event.seat] = true;
      Queue(Local(event.seat), model::Move::MakeBid(event.bid));
    } else if (event.kind == model::EventKind::CardPlayed && round_ != 0) {
      ++playsKnown_;
      Queue(Local(event.seat), model::Move::PlayCard(event.card));
    }
  }
  const model::Phase phase = update.view.phase;
  const bool playable = phase == model::Phase::Bidding || phase == model::Phase::Playing || phase == model::Phase::TrickFull;
  // The table starts from a deal's view, or the first it is sent, or the
  // view of a round it missed the deal of.
  if (playable && (round_ != update.view.round || !seen_)) {
    TakeUp(update.view);
  } else if (seen_ && round_ == update.view.round) {
    CatchUp(update.view);
  }
}

void OnlineRound::TakeUp(const model::SeatView& view) {
  seen_ = true;
  std::vector<Told> replay;
  Told deal;
  deal.deal = true;
  deal.round = RoundOf(view, replay);
  told_.push_back(std::move(deal));
  told_.insert(told_.end(), replay.begin(), replay.end());
  round_ = view.round;
  for (Seat s = 0; s < model::Seats; ++s) bidsKnown_[s] = view.bids[s] != 0;
  playsKnown_ = view.tricksPlayed * model::Seats + view.trick.count;
}

void OnlineRound::CatchUp(const model::SeatView& view) {
  for (int i = 0; i < model::Seats && view.roundLeader != model::NoSeat; ++i) {
    const Seat s = static_cast<Seat>((view.roundLeader + i) % model::Seats);
    if (view.bids[s] == 0 || bidsKnown_[s]) continue;
    bidsKnown_[s] = true;
    Queue(Local(s), model::Move::MakeBid(view.bids[s]));
  }
  const int played = view.tricksPlayed * model::Seats + view.trick.count;
  for (; playsKnown_ < played; ++playsKnown_) {
    // Cards of the tricks gathered are known by their order of play; the
    // trick on the table by itself.
    const int inTrick = playsKnown_ - view.tricksPlayed * model::Seats;
    model::Play play;
    if (inTrick >= 0) {
      play = view.trick.plays[inTrick];
    } else if (const model::CardCode card = view.playOrder[playsKnown_]; card != model::NoCard) {
      play = {view.playedBy[card], card};
    }
    if (play.card == model::NoCard || play.seat == model::NoSeat) break;
    Queue(Local(play.seat), model::Move::PlayCard(play.card));
  }
}

void OnlineRound::Queue(int local, const model::Move& move) {
  // This seat's own move, come back from the server as made.
  if (local == 0 && !sent_.empty() && sent_.front() == move) {
    sent_.pop_front();
    return;
  }
  told_.push_back({false, local, move, {}});
}

std::optional<model::MatchState> OnlineRound::TakeRound() {
  // Moves of a round the table did not take up (it was still on the one
  // before) are of no use without it.
  while (!told_.empty() && !told_.front().deal) told_.pop_front();
  if (told_.empty()) return std::nullopt;
  // Only the latest deal waiting counts: the table takes up where the server is.
  std::size_t last = 0;
  for (std::size_t i = 0; i < told_.size(); ++i) {
    if (told_[i].deal) last = i;
  }
  model::MatchState round = told_[last].round;
  told_.erase(told_.begin(), told_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  return round;
}

std::optional<model::Move> OnlineRound::NextMove(int local) const {
  if (told_.empty() || told_.front().deal || told_.front().seat != local) return std::nullopt;
  return told_.front().move;
}

void OnlineRound::TakeMove() {
  if (!told_.empty() && !told_.front().deal) told_.pop_front();
}

void OnlineRound::Send(const model::Move& move) {
  sent_.push_back(move);
  if (move.kind == model::Move::Kind::Bid) {
    session_.Bid(move.bid);
  } else {
    session_.Play(move.card);
  }
}

std::string OnlineRound::TakeRefusal() { return std::exchange(refusal_, {}); }

}  // namespace tt
