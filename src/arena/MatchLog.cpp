#include "arena/MatchLog.h"

#include <cstdlib>

#include "model/MatchText.h"

namespace tt::arena {

namespace {

void Quoted(std::string& out, std::string_view text) { ((out += '"') += text) += '"'; }

// {"Player":v0,"Bot1":v1,...}
template <class Write>
void BySeat(std::string& out, Write write) {
  out += '{';
  for (model::Seat seat = 0; seat < model::Seats; ++seat) {
    if (seat) out += ',';
    Quoted(out, model::SeatName(seat));
    out += ':';
    write(seat);
  }
  out += '}';
}

void Cards(std::string& out, const model::HandCards& hand) {
  out += '[';
  for (int i = 0; i < hand.size; ++i) {
    if (i) out += ',';
    Quoted(out, model::CardName(hand[i]));
  }
  out += ']';
}

void TrickJson(std::string& out, const model::Trick& trick) {
  out += "{\"leader\":";
  Quoted(out, model::SeatName(trick.leader));
  out += ",\"plays\":[";
  for (int i = 0; i < trick.count; ++i) {
    out += i ? ",[" : "[";
    Quoted(out, model::SeatName(trick.plays[i].seat));
    out += ',';
    Quoted(out, model::CardName(trick.plays[i].card));
    out += ']';
  }
  out += "],\"winner\":";
  Quoted(out, model::SeatName(trick.winner));
  out += '}';
}

}  // namespace

std::string TenthsText(int tenths) {
  const int whole = std::abs(tenths) / 10;
  const int tenth = std::abs(tenths) % 10;
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(whole);
  if (tenth) (text += '.') += static_cast<char>('0' + tenth);
  return text;
}

void MatchLog::BeforeMove(const model::Match& match, model::Seat, const model::Move&) {
  const model::MatchState& s = match.state();
  // The round's first move is the leader's bid, with every hand still whole.
  if (!full_ || s.phase != model::Phase::Bidding || s.toAct != s.roundLeader) return;
  rounds_[roundsDone_].hands = s.hands;
}

void MatchLog::AfterGather(const model::Match& match) {
  if (!full_) return;
  Round& round = rounds_[roundsDone_];
  round.tricks[round.trickCount++] = match.lastTrick();
}

void MatchLog::AfterRound(const model::Match& match) {
  const model::MatchState& s = match.state();
  Round& round = rounds_[roundsDone_++];
  round.leader = s.roundLeader;
  const model::BySeat totals = match.Totals();
  for (int seat = 0; seat < model::Seats; ++seat) {
    round.bids[seat] = s.bids[seat];
    round.won[seat] = s.won[seat];
    round.cells[seat] = s.scores[s.round - 1][seat];
    round.totals[seat] = totals[seat];
  }
}

void MatchLog::RoundJson(std::string& out, const Round& round, int number) const {
  const auto numbers = [&out](const std::array<int, model::Seats>& values) {
    return [&out, &values](model::Seat seat) { out += std::to_string(values[seat]); };
  };
  const auto texts = [&out](const std::array<int, model::Seats>& values) {
    return [&out, &values](model::Seat seat) { Quoted(out, TenthsText(values[seat])); };
  };
  out += "{\"round\":" + std::to_string(number) + ",\"leader\":";
  Quoted(out, model::SeatName(round.leader));
  if (full_) {
    out += ",\"hands\":";
    BySeat(out, [&](model::Seat seat) { Cards(out, round.hands[seat]); });
  }
  out += ",\"bids\":";
  BySeat(out, numbers(round.bids));
  if (full_) {
    out += ",\"tricks\":[";
    for (int t = 0; t < round.trickCount; ++t) {
      if (t) out += ',';
      TrickJson(out, round.tricks[t]);
    }
    out += ']';
  }
  out += ",\"won\":";
  BySeat(out, numbers(round.won));
  out += ",\"cells\":";
  BySeat(out, texts(round.cells));
  out += ",\"totals\":";
  BySeat(out, texts(round.totals));
  out += '}';
}

std::string MatchLog::Json(std::uint64_t number, const model::Match& end) const {
  std::string out = "{\"match\":" + std::to_string(number) + ",\"rounds\":[";
  for (int r = 0; r < roundsDone_; ++r) {
    if (r) out += ',';
    RoundJson(out, rounds_[r], r + 1);
  }
  out += "],\"winner\":";
  Quoted(out, model::SeatName(end.Winner()));
  return out + '}';
}

}  // namespace tt::arena
