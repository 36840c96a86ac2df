// SPDX-License-Identifier: MIT
#include "server/Messages.h"

#include <algorithm>

#include "model/SeatView.h"
#include "server/MessageArena.h"
#include "server/Protocol.h"
#include "server/Room.h"

namespace tt::server {

namespace {

using model::EventKind;
using model::Phase;

// Turns rooms, views and events into the JSON text sent to clients. Each public function opens a
// MessageScope, starts from Message, which puts in the protocol version and the type, adds its
// fields and returns the dumped text. The helpers return values that live in the thread's arena,
// so they may be called only inside such a scope, and only the returned string outlasts it.
constexpr std::string_view PhaseNames[] = {"dealing", "bidding", "playing", "trickFull", "roundScored", "matchOver"};
// Like the other name tables here, indexed by the enum's number: a value added or moved in the
// enum needs the same change in its table.
constexpr std::string_view EventNames[] = {"dealt", "bid", "played", "trickFull", "trickWon", "roundScored", "matchOver"};
constexpr std::string_view StageNames[] = {"lobby", "playing", "finished"};
constexpr std::string_view AutoNames[] = {"", "timeout", "away", "disconnected"};

MessageJson Message(std::string_view type) { return MessageJson{{"v", ProtocolVersion}, {"t", type}}; }

// A seat as a number, or null for nobody.
MessageJson SeatJson(model::Seat seat) { return seat < model::Seats ? MessageJson(seat) : MessageJson(nullptr); }

MessageJson CardList(const model::CardCode* first, const model::CardCode* last) {
  // Made an array from the start, so that an empty hand is written as [] and not as null.
  MessageJson cards = MessageJson::array();
  for (const model::CardCode* c = first; c != last; ++c) cards.push_back(model::CardName(*c));
  return cards;
}

MessageJson TrickJson(const model::Trick& trick) {
  MessageJson plays = MessageJson::array();
  // Only the first count plays are filled in; a trick under way may have fewer than one for each
  // seat.
  for (int i = 0; i < trick.count; ++i) {
    plays.push_back({{"seat", trick.plays[i].seat}, {"card", model::CardName(trick.plays[i].card)}});
  }
  return {{"leader", SeatJson(trick.leader)}, {"winner", SeatJson(trick.winner)}, {"cards", plays}};
}

// This round's cards in the order they were played: every seat saw them go
// down, and a client that comes back rebuilds the round from them.
MessageJson PlayedJson(const model::SeatView& view) {
  // Each card played has a seat in playedBy, so their number is also how many entries of playOrder
  // hold: after 5 cards, entries 0 to 4 are read.
  const auto count = std::count_if(view.playedBy.begin(), view.playedBy.end(), [](model::Seat s) { return s != model::NoSeat; });
  MessageJson plays = MessageJson::array();
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const model::CardCode card = view.playOrder[static_cast<std::size_t>(i)];
    plays.push_back({{"seat", view.playedBy[card]}, {"card", model::CardName(card)}});
  }
  return plays;
}

// Gives one of three forms: the lowest and highest bid as a pair, null when there is nothing to
// play, or the list of cards. A range from 0 to 13 becomes {"bids": [0, 13]}.
MessageJson LegalJson(const model::Moves& legal) {
  if (legal.bidding) return {{"bids", {legal.lowestBid, legal.highestBid}}};
  if (legal.count == 0) return nullptr;
  return {{"cards", CardList(legal.begin(), legal.end())}};
}

// Only the seat's own hand and what every seat has seen.
MessageJson ViewJson(const Room& room, model::Seat seat, Millis timeLeft) {
  const model::Match& match = room.Match();
  model::SeatView view = model::ViewOf(match, seat);
  // For a person whose turn it is, PersonLegal's moves replace those that ViewOf worked out, so
  // the client is offered the moves meant for people.
  if (seat == view.toAct && room.SeatAt(seat).Person()) view.legal = PersonLegal(match);
  MessageJson scores = MessageJson::array();
  // Only rounds already scored are listed; the entries after them are not yet results.
  for (int r = 0; r < view.roundsScored; ++r) scores.push_back(view.scores[r]);
  MessageJson json{{"seat", seat},
            {"phase", PhaseNames[static_cast<int>(view.phase)]},
            {"round", view.round},
            {"toAct", SeatJson(view.toAct)},
            {"roundLeader", SeatJson(view.roundLeader)},
            {"tricksPlayed", view.tricksPlayed},
            {"hand", CardList(view.hand.begin(), view.hand.end())},
            {"handSizes", view.handSizes},
            {"trick", TrickJson(view.trick)},
            {"lastTrick", TrickJson(view.lastTrick)},
            {"played", PlayedJson(view)},
            {"bids", view.bids},
            {"won", view.won},
            {"tally", view.tally},
            {"scores", scores},
            {"totals", view.totals},
            {"legal", view.MyTurn() ? LegalJson(view.legal) : MessageJson(nullptr)},
            {"winner", SeatJson(match.Winner())}};
  // Left out when there is no time to tell, so a client must take a missing field as no countdown.
  if (timeLeft > 0) json["timeLeftMs"] = timeLeft;
  return json;
}

MessageJson EventJson(const model::Event& event, model::Seat autoSeat, AutoReason why) {
  MessageJson json{{"kind", EventNames[static_cast<int>(event.kind)]}, {"seat", SeatJson(event.seat)}};
  if (event.card != model::NoCard) json["card"] = model::CardName(event.card);
  if (event.kind == EventKind::BidMade) json["bid"] = event.bid;
  // Only a bid or a card can be marked as made for the seat. If a card by autoSeat also wins the
  // trick, the card's event has "auto" and the trickWon event does not.
  const bool moved = event.kind == EventKind::BidMade || event.kind == EventKind::CardPlayed;
  if (moved && event.seat == autoSeat && why != AutoReason::None) json["auto"] = AutoNames[static_cast<int>(why)];
  return json;
}

}  // namespace

std::string SeatedMessage(const Room& room, model::Seat seat, bool host) {
  // Declared before the JSON values so that it is destroyed after them; the other way round, the
  // arena would be rewound while they still use it.
  const MessageScope scope;
  MessageJson json = Message("seated");
  json["room"] = room.Code();
  json["seat"] = seat;
  // The token that Resume asks for. Of the messages built here only this one carries it, so it
  // should go to no other seat.
  json["token"] = room.SeatAt(seat).token;
  json["host"] = host;
  json["quick"] = room.Quick();
  json["level"] = policies::LevelKey(room.Level());
  return json.dump();
}

std::string SeatsMessage(const Room& room) {
  const MessageScope scope;
  MessageJson seats = MessageJson::array();
  for (model::Seat s = 0; s < model::Seats; ++s) {
    // A computer seat is not shown as away, though it has no peer. A person is away when marked so
    // or when no connection is attached.
    const SeatInfo& info = room.SeatAt(s);
    seats.push_back({{"name", info.name},
                     {"computer", info.computer},
                     {"connected", info.peer != nullptr},
                     {"away", info.Person() && (info.away || !info.peer)}});
  }
  MessageJson json = Message("seats");
  json["stage"] = StageNames[static_cast<int>(room.Stage())];
  json["seats"] = seats;
  return json.dump();
}

std::string UpdateMessage(const Room& room, model::Seat seat, const model::Events& events, model::Seat autoSeat,
                          AutoReason why, Millis timeLeft) {
  const MessageScope scope;
  MessageJson list = MessageJson::array();
  // The events read the same whichever seat the message is for; only the view below depends on the
  // seat, so each seat needs its own message.
  for (const model::Event& event : events) list.push_back(EventJson(event, autoSeat, why));
  MessageJson json = Message("update");
  json["events"] = list;
  json["view"] = ViewJson(room, seat, timeLeft);
  return json.dump();
}

std::string RefusedMessage(std::string_view move, std::string_view reason) {
  const MessageScope scope;
  MessageJson json = Message("refused");
  // Names the kind of message that was refused, so that the client can tell which request the
  // reason answers.
  json["move"] = move;
  json["reason"] = reason;
  return json.dump();
}

std::string ErrorMessage(std::string_view reason) {
  const MessageScope scope;
  MessageJson json = Message("error");
  json["reason"] = reason;
  return json.dump();
}

}  // namespace tt::server
