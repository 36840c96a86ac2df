// SPDX-License-Identifier: MIT
#include "app/RecordLine.h"

#include "platform/store/LineText.h"

namespace tt {

namespace {

// Every token starts with one mark, so an empty text is a token too.
class Writer {
 public:
  // The space goes before each token but the first, so the line has none at its end. Returning the
  // writer lets calls be chained in the order the tokens are to stand.
  Writer& Text(std::string_view text) {
    out_ += out_.empty() ? "_" : " _";
    out_ += linetext::Escape(text);
    return *this;
  }
  Writer& Number(std::int64_t value) { return Text(std::to_string(value)); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// Reads tokens in the order Writer put them. The first failure sticks: later reads give empty text
// or 0 and move no further, so callers read straight through and ask Ok once at the end. The
// tokens are views, so the text must outlive the reader.
class Reader {
 public:
  explicit Reader(std::string_view text) : tokens_(linetext::Split(text, ' ')) {}

  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == tokens_.size(); }
  std::string Text() {
    if (!ok_ || at_ >= tokens_.size() || !tokens_[at_].starts_with('_')) return Fail();
    std::optional<std::string> text = linetext::Unescape(tokens_[at_++].substr(1));
    return text ? *text : Fail();
  }
  std::int64_t Number() {
    const std::string text = Text();
    const std::optional<std::int64_t> value = linetext::ParseNumber<std::int64_t>(text);
    // The caller gets 0 for a bad number, and only Ok tells it from a written 0.
    if (!value) Fail();
    return value.value_or(0);
  }
  // A count of things to follow, within what the text can hold.
  std::size_t Count() {
    const std::int64_t value = Number();
    // Each thing counted takes at least one token, so a true count cannot pass the number of
    // tokens. In a line of 10 tokens a count of 11 fails here, before a caller makes room for it,
    // and the 0 returned leaves the caller's loop empty.
    if (value >= 0 && static_cast<std::size_t>(value) <= tokens_.size()) return static_cast<std::size_t>(value);
    Fail();
    return 0;
  }

 private:
  std::string Fail() {
    ok_ = false;
    return {};
  }

  std::vector<std::string_view> tokens_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The order of these calls is the format, and ReadRound must follow it step for step. Lists of
// varying length have their count in front, so a hand of two cards takes three tokens; bids, won,
// cells and totals have a fixed size and go without.
void WriteRound(Writer& out, const RoundRecord& round) {
  out.Number(round.round);
  for (const std::vector<std::string>& hand : round.hands) {
    out.Number(static_cast<std::int64_t>(hand.size()));
    for (const std::string& card : hand) out.Text(card);
  }
  for (const int bid : round.bids) out.Number(bid);
  out.Number(static_cast<std::int64_t>(round.tricks.size()));
  for (const TrickRecord& trick : round.tricks) {
    out.Text(trick.leader).Number(static_cast<std::int64_t>(trick.plays.size()));
    for (const auto& [seat, card] : trick.plays) out.Text(seat).Text(card);
    out.Text(trick.winner);
  }
  for (const int won : round.won) out.Number(won);
  for (const std::string& cell : round.cells) out.Text(cell);
  for (const std::string& total : round.totals) out.Text(total);
}

RoundRecord ReadRound(Reader& in) {
  RoundRecord round;
  round.round = static_cast<int>(in.Number());
  for (std::vector<std::string>& hand : round.hands) {
    // Sized from the count first, so the loop reads exactly that many cards and stops where the
    // next hand's count stands.
    hand.resize(in.Count());
    for (std::string& card : hand) card = in.Text();
  }
  for (int& bid : round.bids) bid = static_cast<int>(in.Number());
  round.tricks.resize(in.Count());
  for (TrickRecord& trick : round.tricks) {
    trick.leader = in.Text();
    trick.plays.resize(in.Count());
    for (auto& [seat, card] : trick.plays) {
      seat = in.Text();
      card = in.Text();
    }
    trick.winner = in.Text();
  }
  for (int& won : round.won) won = static_cast<int>(in.Number());
  for (std::string& cell : round.cells) cell = in.Text();
  for (std::string& total : round.totals) total = in.Text();
  return round;
}

}  // namespace

std::string RecordLine(const MatchRecord& match) {
  Writer out;
  // The number of rounds stands before them, as the reader must size its list before reading the
  // first.
  out.Number(match.match).Number(static_cast<std::int64_t>(match.rounds.size()));
  for (const RoundRecord& round : match.rounds) WriteRound(out, round);
  out.Text(match.winner);
  for (const int value : match.store) out.Number(value);
  out.Number(match.frames);
  return out.Take();
}

std::optional<MatchRecord> ReadRecordLine(std::string_view text) {
  Reader in(text);
  MatchRecord match;
  match.match = static_cast<int>(in.Number());
  match.rounds.resize(in.Count());
  for (RoundRecord& round : match.rounds) round = ReadRound(in);
  match.winner = in.Text();
  for (int& value : match.store) value = static_cast<int>(in.Number());
  match.frames = in.Number();
  // Ok catches a line that is short or malformed, and AtEnd one with tokens left over. Either way
  // the half-filled match is dropped, so a caller gets a whole record or none.
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  return match;
}

}  // namespace tt
