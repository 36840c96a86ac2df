// SPDX-License-Identifier: MIT
#include "online/ServerMessages.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace tt::online {

namespace {

using Json = nlohmann::json;
using model::Phase;

// Translates between JSON text and the typed messages of the online protocol. ReadServerMessage
// checks version and type, then hands the object to the reader for that type. The readers are
// built from small checks that return false on a wrong type or a value out of range, so a chain of
// them stops at the first fault, and a reader returns nothing at all instead of a half-filled
// message. Outgoing messages start in Message, gain their fields, and become text in Dump.
constexpr std::array<std::string_view, 6> PhaseNames{"dealing", "bidding", "playing", "trickFull", "roundScored", "matchOver"};
// The index found in one of these tables is cast straight to its enum, so the orders must stay in
// step: "playing" is 1 in StageNames, and RoomStage::Playing is 1 too. A name added in the middle
// shifts the meaning of those after it.
constexpr std::array<std::string_view, 7> EventNames{"dealt", "bid", "played", "trickFull", "trickWon", "roundScored", "matchOver"};
constexpr std::array<std::string_view, 3> StageNames{"lobby", "playing", "finished"};
constexpr std::array<std::string_view, 4> AutoNames{"", "timeout", "away", "disconnected"};

// The place of text among the names, or -1.
template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const Json* text) {
  if (!text || !text->is_string()) return -1;
  const auto& s = text->get_ref<const std::string&>();
  const auto it = std::find(names.begin(), names.end(), s);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The pointer leads into json and is valid only while that lives. A missing key gives nullptr, but
// a key holding null gives a pointer to a null value; SeatOf, LegalOf and PlayedOf depend on the
// difference.
const Json* Field(const Json& json, const char* key) {
  const auto it = json.find(key);
  return it == json.end() ? nullptr : &*it;
}

// A number written as 3.0 is refused, since it parses as a float. The range is checked on 64 bits
// before narrowing to int, and out keeps its old value on failure.
bool Int(const Json* json, std::int64_t low, std::int64_t high, int& out) {
  if (!json || !json->is_number_integer()) return false;
  const auto value = json->get<std::int64_t>();
  if (value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

bool Text(const Json* json, std::string& out) {
  if (!json || !json->is_string()) return false;
  out = json->get<std::string>();
  return true;
}

bool Flag(const Json* json, bool& out) {
  if (!json || !json->is_boolean()) return false;
  out = json->get<bool>();
  return true;
}

// A seat number, or null for nobody where nobody may be.
bool SeatOf(const Json* json, model::Seat& out) {
  // A missing field is not the same as null: it falls through to Int and fails. Callers that need
  // somebody in the seat test for NoSeat themselves.
  if (json && json->is_null()) {
    out = model::NoSeat;
    return true;
  }
  int seat = 0;
  if (!Int(json, 0, model::Seats - 1, seat)) return false;
  out = static_cast<model::Seat>(seat);
  return true;
}

bool CardOf(const Json* json, model::CardCode& out) {
  if (!json || !json->is_string()) return false;
  const std::optional<model::CardCode> code = model::CodeOf(json->get_ref<const std::string&>());
  if (!code) return false;
  out = *code;
  return true;
}

bool HandOf(const Json* json, model::HandCards& hand) {
  // The size is checked before the first Insert, so an oversized list is turned away before it
  // touches the hand.
  if (!json || !json->is_array() || json->size() > model::TricksPerRound) return false;
  for (const Json& card : *json) {
    model::CardCode code = model::NoCard;
    // One card that Insert will not take refuses the whole hand.
    if (!CardOf(&card, code) || !hand.Insert(code)) return false;
  }
  return true;
}

// Four numbers in seat order, each within its span.
template <typename T>
bool BySeat(const Json* json, int low, int high, std::array<T, model::Seats>& out) {
  if (!json || !json->is_array() || json->size() != model::Seats) return false;
  for (std::size_t s = 0; s < model::Seats; ++s) {
    int value = 0;
    if (!Int(&(*json)[s], low, high, value)) return false;
    // The cast checks nothing, so the caller's span has to fit T.
    out[s] = static_cast<T>(value);
  }
  return true;
}

bool PlayOf(const Json& json, model::Play& play) {
  return json.is_object() && SeatOf(Field(json, "seat"), play.seat) && play.seat != model::NoSeat &&
         CardOf(Field(json, "card"), play.card);
}

bool TrickOf(const Json* json, model::Trick& trick) {
  if (!json || !json->is_object()) return false;
  const Json* cards = Field(*json, "cards");
  // At most one play a seat, which bounds the index that count++ walks through plays. The count
  // must be zero on entry.
  if (!cards || !cards->is_array() || cards->size() > model::Seats) return false;
  for (const Json& play : *cards) {
    if (!PlayOf(play, trick.plays[trick.count++])) return false;
  }
  // Both fields must be present but may be null, so a trick that nobody has won yet can still be
  // read.
  return SeatOf(Field(*json, "leader"), trick.leader) && SeatOf(Field(*json, "winner"), trick.winner);
}

bool LegalOf(const Json* json, model::Moves& legal) {
  // An explicit null is accepted and leaves legal as it was; a missing field is a fault.
  if (!json || json->is_null()) return json != nullptr;
  if (!json->is_object()) return false;
  if (const Json* bids = Field(*json, "bids")) {
    int low = 0;
    int high = 0;
    // The first number becomes the lower bound of the second, so [5, 2] is refused. When "bids" is
    // there, "cards" is not looked at.
    if (!bids->is_array() || bids->size() != 2 || !Int(&(*bids)[0], 0, model::HighestBid, low) ||
        !Int(&(*bids)[1], low, model::HighestBid, high)) {
      return false;
    }
    legal.bidding = true;
    legal.lowestBid = static_cast<std::int8_t>(low);
    legal.highestBid = static_cast<std::int8_t>(high);
    return true;
  }
  model::HandCards cards;
  // The list goes through HandCards to get the same checks as a hand. An empty one is refused:
  // having no move is written as null.
  if (!HandOf(Field(*json, "cards"), cards) || cards.size == 0) return false;
  std::copy(cards.begin(), cards.end(), legal.cards.begin());
  legal.count = cards.size;
  return true;
}

bool ScoresOf(const Json* json, model::SeatView& view) {
  if (!json || !json->is_array() || json->size() > model::RoundsPerMatch) return false;
  for (std::size_t r = 0; r < json->size(); ++r) {
    if (!BySeat(&(*json)[r], -10000, 10000, view.scores[r])) return false;
  }
  // Set from the rows received; rows of view.scores beyond this count are not written here.
  view.roundsScored = static_cast<int>(json->size());
  return true;
}

// This round's cards in play order; an older server leaves it out, and then
// only the trick on the table is known.
bool PlayedOf(const Json* json, model::SeatView& view) {
  // Cleared before the early return, so a missing list reads as nothing played. The check for a
  // card played twice also needs each entry to start as NoSeat.
  view.playedBy.fill(model::NoSeat);
  view.playOrder.fill(model::NoCard);
  if (!json) return true;
  if (!json->is_array() || json->size() > model::DeckSize) return false;
  for (std::size_t i = 0; i < json->size(); ++i) {
    model::Play play;
    if (!PlayOf((*json)[i], play) || view.playedBy[play.card] != model::NoSeat) return false;
    view.playedBy[play.card] = play.seat;
    view.playOrder[i] = play.card;
  }
  return true;
}

bool ViewOf(const Json* json, model::SeatView& view) {
  if (!json || !json->is_object()) return false;
  const Json& v = *json;
  const int phase = IndexOf(PhaseNames, Field(v, "phase"));
  // Int writes only to int, so the tally waits here and is narrowed to bytes once all the rest has
  // passed; 65 at most fits.
  std::array<int, 3> tally{};
  const Json* tallyJson = Field(v, "tally");
  const bool tallyOk = tallyJson && tallyJson->is_array() && tallyJson->size() == 3 &&
                       Int(&(*tallyJson)[0], 0, 65, tally[0]) && Int(&(*tallyJson)[1], 0, 65, tally[1]) &&
                       Int(&(*tallyJson)[2], 0, 65, tally[2]);
  // Fields are written into view as the chain goes, so a failure leaves it partly filled, and the
  // caller must drop it as UpdateOf does.
  const bool ok = phase >= 0 && tallyOk && SeatOf(Field(v, "seat"), view.seat) && view.seat != model::NoSeat &&
                  Int(Field(v, "round"), 1, model::RoundsPerMatch, view.round) &&
                  SeatOf(Field(v, "toAct"), view.toAct) && SeatOf(Field(v, "roundLeader"), view.roundLeader) &&
                  Int(Field(v, "tricksPlayed"), 0, model::TricksPerRound, view.tricksPlayed) &&
                  HandOf(Field(v, "hand"), view.hand) && BySeat(Field(v, "handSizes"), 0, 13, view.handSizes) &&
                  TrickOf(Field(v, "trick"), view.trick) && TrickOf(Field(v, "lastTrick"), view.lastTrick) &&
                  BySeat(Field(v, "bids"), 0, model::HighestBid, view.bids) &&
                  BySeat(Field(v, "won"), 0, model::TricksPerRound, view.won) && ScoresOf(Field(v, "scores"), view) &&
                  BySeat(Field(v, "totals"), -100000, 100000, view.totals) && LegalOf(Field(v, "legal"), view.legal) &&
                  PlayedOf(Field(v, "played"), view);
  // From here on view.seat is a real seat, which the index into handSizes below needs.
  if (!ok) return false;
  view.phase = static_cast<Phase>(phase);
  for (std::size_t i = 0; i < tally.size(); ++i) view.tally[i] = static_cast<std::uint8_t>(tally[i]);
  // The own hand's size is the hand itself.
  return view.handSizes[view.seat] == view.hand.size;
}

bool EventOf(const Json& json, OnlineEvent& out) {
  if (!json.is_object()) return false;
  const int kind = IndexOf(EventNames, Field(json, "kind"));
  if (kind < 0 || !SeatOf(Field(json, "seat"), out.event.seat)) return false;
  out.event.kind = static_cast<model::EventKind>(kind);
  // A card may be left out, but one that is present must be readable, whatever the kind of event.
  if (const Json* card = Field(json, "card"); card && !CardOf(card, out.event.card)) return false;
  if (out.event.kind == model::EventKind::BidMade) {
    int bid = 0;
    if (!Int(Field(json, "bid"), 0, model::HighestBid, bid)) return false;
    out.event.bid = static_cast<std::int8_t>(bid);
  }
  if (out.event.kind == model::EventKind::CardPlayed && out.event.card == model::NoCard) return false;
  const bool moved = out.event.kind == model::EventKind::BidMade || out.event.kind == model::EventKind::CardPlayed;
  // A deal, a bid and a card need somebody's seat; for other kinds it may be null, though SeatOf
  // above still wants the field present.
  if ((moved || out.event.kind == model::EventKind::Dealt) && out.event.seat == model::NoSeat) return false;
  if (const Json* made = Field(json, "auto")) {
    const int why = IndexOf(AutoNames, made);
    // No "auto" field means the seat moved for itself. An unknown word (-1) and the empty name (0)
    // are both refused, while "away" is 2, which is AutoMove::Away.
    if (why <= 0) return false;
    out.made = static_cast<AutoMove>(why);
  }
  return true;
}

std::optional<ServerMessage> SeatedOf(const Json& json) {
  Seated seated;
  SeatTicket& t = seated.ticket;
  // Sizes count bytes: 1 to 16 for the room, 1 to 64 for the token. The checks write through t
  // straight into the message returned.
  if (!Text(Field(json, "room"), t.room) || t.room.empty() || t.room.size() > 16 ||
      !SeatOf(Field(json, "seat"), t.seat) || t.seat == model::NoSeat || !Text(Field(json, "token"), t.token) ||
      t.token.empty() || t.token.size() > 64 || !Flag(Field(json, "host"), t.host) || !Flag(Field(json, "quick"), t.quick)) {
    return std::nullopt;
  }
  return seated;
}

std::optional<ServerMessage> SeatsOf(const Json& json) {
  SeatsNow now;
  const int stage = IndexOf(StageNames, Field(json, "stage"));
  const Json* seats = Field(json, "seats");
  // The list must have exactly one entry a seat, so the loop can index it without looking at its
  // size again.
  if (stage < 0 || !seats || !seats->is_array() || seats->size() != model::Seats) return std::nullopt;
  now.stage = static_cast<RoomStage>(stage);
  for (std::size_t s = 0; s < model::Seats; ++s) {
    const Json& seat = (*seats)[s];
    SeatInfo& info = now.seats[s];
    if (!seat.is_object() || !Text(Field(seat, "name"), info.name) || !Flag(Field(seat, "computer"), info.computer) ||
        !Flag(Field(seat, "connected"), info.connected) || !Flag(Field(seat, "away"), info.away)) {
      return std::nullopt;
    }
  }
  return now;
}

std::optional<ServerMessage> UpdateOf(const Json& json) {
  OnlineUpdate update;
  const Json* events = Field(json, "events");
  if (!events || !events->is_array() || events->size() > 8) return std::nullopt;
  for (const Json& event : *events) {
    // Each event is filled in place in the vector; a bad one discards the whole update, including
    // the events already read.
    if (!EventOf(event, update.events.emplace_back())) return std::nullopt;
  }
  const Json* view = Field(json, "view");
  if (!ViewOf(view, update.view)) return std::nullopt;
  // The time is read from inside the view object but kept on the update. ViewOf has already
  // refused a null pointer, so view can be followed. When left out it stays 0; the limit of
  // 3600000 ms is one hour.
  if (const Json* left = Field(*view, "timeLeftMs"); left && !Int(left, 0, 3600000, update.timeLeftMs)) {
    return std::nullopt;
  }
  return update;
}

std::optional<ServerMessage> RefusedOf(const Json& json) {
  Refused refused;
  if (!Text(Field(json, "move"), refused.move) || !Text(Field(json, "reason"), refused.reason)) return std::nullopt;
  return refused;
}

std::optional<ServerMessage> ErrorOf(const Json& json) {
  ServerError error;
  if (!Text(Field(json, "reason"), error.reason)) return std::nullopt;
  return error;
}

// nlohmann turns a list of pairs that each begin with a string into an object, so this is {"v":
// ..., "t": ...}, ready for more fields.
Json Message(std::string_view type) { return Json{{"v", ProtocolVersion}, {"t", type}}; }

// A name is text the player typed: a broken byte in it is replaced, never a reason to stop.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::optional<ServerMessage> ReadServerMessage(std::string_view text) {
  // The false turns exceptions off: broken JSON comes back as a discarded value, tested on the
  // next line.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  int version = 0;
  std::string type;
  if (!Int(Field(json, "v"), 0, 1000, version) || version != ProtocolVersion || !Text(Field(json, "t"), type)) {
    return std::nullopt;
  }
  if (type == "seated") return SeatedOf(json);
  if (type == "seats") return SeatsOf(json);
  if (type == "update") return UpdateOf(json);
  if (type == "refused") return RefusedOf(json);
  if (type == "error") return ErrorOf(json);
  // An unknown type counts as unreadable, just like broken JSON, and OnlineSession::Poll then ends
  // the link. A new type from the server therefore needs a reader here first.
  return std::nullopt;
}

std::string QuickMessage(const std::string& name, const std::string& level) {
  Json json = Message("quick");
  json["name"] = name;
  json["level"] = level;
  return Dump(json);
}

std::string CreateMessage(const std::string& name, const std::string& level) {
  Json json = Message("create");
  json["name"] = name;
  json["level"] = level;
  return Dump(json);
}

std::string JoinMessage(const std::string& room, const std::string& name) {
  Json json = Message("join");
  json["room"] = room;
  json["name"] = name;
  return Dump(json);
}

std::string ResumeMessage(const SeatTicket& ticket) {
  Json json = Message("resume");
  json["room"] = ticket.room;
  // Room and token are all that is sent to take a seat back; the seat number and the flags of the
  // ticket stay on the device.
  json["token"] = ticket.token;
  return Dump(json);
}

std::string StartMessage() { return Dump(Message("start")); }

std::string BidMessage(int bid) {
  Json json = Message("bid");
  // Sent as given, with no range check here: the server judges the bid.
  json["bid"] = bid;
  return Dump(json);
}

std::string PlayMessage(model::CardCode card) {
  Json json = Message("play");
  // The card travels by its name, not as the number of its code.
  json["card"] = model::CardName(card);
  return Dump(json);
}

std::string ReadyMessage() { return Dump(Message("ready")); }

}  // namespace tt::online
