// SPDX-License-Identifier: MIT
#include "arena/MatchLog.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "model/MatchText.h"

namespace tt::arena {

namespace {

// Records a match as it is played and then writes it as one line of JSON. The hooks fill one slot
// per round: the hands before the first bid, each trick as it is gathered, and the bids, tricks
// won and scores when the round ends, which also moves on to the next slot. Without the full flag
// the first two hooks do nothing and the line leaves out hands and tricks. The JSON is built by
// small helpers that append to a single string.
constexpr std::array<std::string_view, model::Seats> kSeatKeys{"\"Player\":", "\"Bot1\":", "\"Bot2\":",
                                                               "\"Bot3\":"};

// Copies the text as it is, with no escaping, so it must hold no quotes, backslashes or control
// characters.
void Quoted(std::string& out, std::string_view text) { ((out += '"') += text) += '"'; }

void Number(std::string& out, int value) {
  // Room for the longest int, -2147483648, which takes 11 characters.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Tenths as the score sheet writes them: "8.3", "-4", "0".
void Tenths(std::string& out, int tenths) {
  // The sign is written apart because integer division would lose it: -4 tenths has a whole part
  // of 0 and must still read "-0.4".
  if (tenths < 0) out += '-';
  Number(out, std::abs(tenths) / 10);
  if (const int tenth = std::abs(tenths) % 10) (out += '.') += static_cast<char>('0' + tenth);
}

// {"Player":v0,"Bot1":v1,...}
template <class Write>
void BySeat(std::string& out, Write write) {
  for (model::Seat seat = 0; seat < model::Seats; ++seat) {
    // Seat 0 opens the object and the later seats put a comma before their key.
    out += seat ? ',' : '{';
    out += kSeatKeys[seat];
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

// Plays are written as pairs of seat and card in the order the trick stores them, as many as its
// count says.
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
  std::string text;
  Tenths(text, tenths);
  return text;
}

void MatchLog::BeforeMove(const model::Match& match, model::Seat, const model::Move&) {
  const model::MatchState& s = match.state();
  // The round's first move is the leader's bid, with every hand still whole.
  if (!full_ || s.phase != model::Phase::Bidding || s.toAct != s.roundLeader) return;
  // Copied now because the slot must show the hands as dealt. The round count has not moved yet,
  // so this is the slot that the tricks and the scores will also go to.
  rounds_[roundsDone_].hands = s.hands;
}

void MatchLog::AfterGather(const model::Match& match) {
  if (!full_) return;
  Round& round = rounds_[roundsDone_];
  round.tricks[round.trickCount++] = match.lastTrick();
}

void MatchLog::AfterRound(const model::Match& match) {
  const model::MatchState& s = match.state();
  // The count moves on only here, so the next round's hands and tricks land in a new slot.
  Round& round = rounds_[roundsDone_++];
  round.leader = s.roundLeader;
  const model::BySeat totals = match.Totals();
  for (int seat = 0; seat < model::Seats; ++seat) {
    round.bids[seat] = s.bids[seat];
    round.won[seat] = s.won[seat];
    // Rounds count from 1 and score rows from 0, so round 1 reads row 0. The state must therefore
    // still carry the number of the round just finished.
    round.cells[seat] = s.scores[s.round - 1][seat];
    round.totals[seat] = totals[seat];
  }
}

void MatchLog::RoundJson(std::string& out, const Round& round, int number) const {
  // The returned writer refers to the array instead of copying it, so the array must outlive the
  // call it is passed to; the round's own members do.
  const auto numbers = [&out](const std::array<int, model::Seats>& values) {
    return [&out, &values](model::Seat seat) { Number(out, values[seat]); };
  };
  const auto texts = [&out](const std::array<int, model::Seats>& values) {
    // Scores become JSON strings, such as "8.3", so the decimal text is kept exactly, while bids
    // and tricks won are plain numbers.
    return [&out, &values](model::Seat seat) {
      out += '"';
      Tenths(out, values[seat]);
      out += '"';
    };
  };
  out += "{\"round\":";
  Number(out, number);
  out += ",\"leader\":";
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
  std::string out;
  // Only a starting size to save regrowth; a longer line still fits.
  out.reserve(full_ ? 16384 : 2048);
  out += "{\"match\":";
  out += std::to_string(number);
  out += ",\"rounds\":[";
  // Covers finished rounds only, numbered from 1 in the output.
  for (int r = 0; r < roundsDone_; ++r) {
    if (r) out += ',';
    RoundJson(out, rounds_[r], r + 1);
  }
  out += "],\"winner\":";
  Quoted(out, model::SeatName(end.Winner()));
  return out + '}';
}

}  // namespace tt::arena
