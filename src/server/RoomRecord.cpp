#include "server/RoomRecord.h"

#include <nlohmann/json.hpp>

namespace tt::server {

namespace {

using Json = nlohmann::json;

Json HandRecord(const model::HandCards& hand) { return std::vector<int>(hand.begin(), hand.end()); }

Json TrickRecord(const model::Trick& trick) {
  Json plays = Json::array();
  for (int i = 0; i < trick.count; ++i) plays.push_back({trick.plays[i].seat, trick.plays[i].card});
  return {{"plays", plays}, {"leader", trick.leader}, {"winner", trick.winner}};
}

bool SeatOrNone(int seat) { return (seat >= 0 && seat < model::Seats) || seat == model::NoSeat; }

// Throws (and the caller refuses the row) on anything out of place.
void Check(bool ok) {
  if (!ok) throw std::out_of_range("not a stored match");
}

model::HandCards ReadHand(const Json& json) {
  model::HandCards hand;
  Check(json.size() <= model::TricksPerRound);
  for (const Json& card : json) Check(hand.Insert(card.get<model::CardCode>()));
  return hand;
}

model::Trick ReadTrick(const Json& json) {
  model::Trick trick;
  const Json& plays = json.at("plays");
  Check(plays.size() <= model::Seats);
  for (const Json& play : plays) {
    const int seat = play.at(0).get<int>();
    const int card = play.at(1).get<int>();
    Check(seat >= 0 && seat < model::Seats && card >= 0 && card < model::DeckSize);
    trick.plays[trick.count++] = {static_cast<model::Seat>(seat), static_cast<model::CardCode>(card)};
  }
  trick.leader = json.at("leader").get<model::Seat>();
  trick.winner = json.at("winner").get<model::Seat>();
  Check(SeatOrNone(trick.leader) && SeatOrNone(trick.winner));
  return trick;
}

template <typename Array>
void ReadArray(const Json& json, Array& out) {
  Check(json.size() == out.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = json[i].get<typename Array::value_type>();
}

model::MatchState ReadState(const Json& json) {
  model::MatchState s;
  const Json& hands = json.at("hands");
  Check(hands.size() == model::Seats);
  for (int i = 0; i < model::Seats; ++i) s.hands[i] = ReadHand(hands[i]);
  ReadArray(json.at("playedBy"), s.playedBy);
  s.trick = ReadTrick(json.at("trick"));
  s.lastTrick = ReadTrick(json.at("lastTrick"));
  const Json& scores = json.at("scores");
  Check(scores.size() == model::RoundsPerMatch);
  for (int r = 0; r < model::RoundsPerMatch; ++r) ReadArray(scores[r], s.scores[r]);
  ReadArray(json.at("bids"), s.bids);
  ReadArray(json.at("won"), s.won);
  ReadArray(json.at("tally"), s.tally);
  const int phase = json.at("phase").get<int>();
  Check(phase >= 0 && phase <= static_cast<int>(model::Phase::MatchOver));
  s.phase = static_cast<model::Phase>(phase);
  s.round = json.at("round").get<std::uint8_t>();
  s.roundsScored = json.at("roundsScored").get<std::uint8_t>();
  s.tricksPlayed = json.at("tricksPlayed").get<std::uint8_t>();
  s.firstLeader = json.at("firstLeader").get<std::uint8_t>();
  s.lastFirstLeader = json.at("lastFirstLeader").get<std::uint8_t>();
  s.roundLeader = json.at("roundLeader").get<model::Seat>();
  s.toAct = json.at("toAct").get<model::Seat>();
  Check(s.round >= 1 && s.round <= model::RoundsPerMatch && s.roundsScored <= model::RoundsPerMatch);
  Check(s.tricksPlayed <= model::TricksPerRound && s.firstLeader <= 3);
  Check(SeatOrNone(s.roundLeader) && SeatOrNone(s.toAct));
  return s;
}

Json SeatsRecord(const Room& room) {
  Json seats = Json::array();
  for (model::Seat s = 0; s < model::Seats; ++s) {
    const SeatInfo& info = room.SeatAt(s);
    seats.push_back({{"name", info.name}, {"token", info.token}, {"computer", info.computer}});
  }
  return seats;
}

}  // namespace

std::string MatchText(const model::Match& match) {
  const model::MatchState& s = match.state();
  Json hands = Json::array();
  for (const model::HandCards& hand : s.hands) hands.push_back(HandRecord(hand));
  Json json{{"hands", hands},
            {"playedBy", s.playedBy},
            {"trick", TrickRecord(s.trick)},
            {"lastTrick", TrickRecord(s.lastTrick)},
            {"scores", s.scores},
            {"bids", s.bids},
            {"won", s.won},
            {"tally", s.tally},
            {"phase", static_cast<int>(s.phase)},
            {"round", s.round},
            {"roundsScored", s.roundsScored},
            {"tricksPlayed", s.tricksPlayed},
            {"firstLeader", s.firstLeader},
            {"lastFirstLeader", s.lastFirstLeader},
            {"roundLeader", s.roundLeader},
            {"toAct", s.toAct}};
  return json.dump();
}

std::optional<model::Match> MatchFromText(const std::string& text) {
  try {
    return model::Match::FromState(ReadState(Json::parse(text)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

StoredRoom RecordOf(const Room& room) {
  return {room.Code(), static_cast<int>(room.Stage()), room.Quick(), SeatsRecord(room).dump(), MatchText(room.Match())};
}

bool RestoreRoom(const StoredRoom& stored, Room& room, Millis now) {
  const std::optional<model::Match> match = MatchFromText(stored.match);
  if (!match || stored.stage < 0 || stored.stage > static_cast<int>(RoomStage::Finished)) return false;
  std::array<SeatInfo, model::Seats> seats{};
  try {
    const Json json = Json::parse(stored.seats);
    Check(json.size() == model::Seats);
    for (int i = 0; i < model::Seats; ++i) {
      seats[i].name = json[i].at("name").get<std::string>();
      seats[i].token = json[i].at("token").get<std::string>();
      seats[i].computer = json[i].at("computer").get<bool>();
    }
  } catch (const std::exception&) {
    return false;
  }
  room.Restore(static_cast<RoomStage>(stored.stage), std::move(seats), *match, now);
  return true;
}

}  // namespace tt::server
