// SPDX-License-Identifier: MIT
#include "model/MatchText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "model/MatchCheck.h"

namespace tt::model {

namespace {

// Writes a match as lines of text and reads such text back. WriteMatch puts the fields out in a
// fixed order and ReadState takes them in that same order, so a change to one needs the matching
// change in the other. Reading goes through one Lines object, which holds the place reached and
// the first error; after an error its Take returns nothing, and ReadMatch drops the half-filled
// state. A state that was read without error still has to pass StateError before it becomes a
// Match.
constexpr std::string_view kHeader = "tricktable-model 1";
// The place in this list is the value of Phase: ReadState casts the index it finds and PhaseName
// indexes by it, so the order must follow the enum.
constexpr std::array<std::string_view, 6> kPhases{"dealing",    "bidding",      "playing",
                                                  "trick-full", "round-scored", "match-over"};
constexpr std::array<std::string_view, Seats> kSeats{"Player", "Bot1", "Bot2", "Bot3"};

// Pieces appended one by one: g++ 12 at -O3 warns wrongly (-Wrestrict) about
// "literal" + string.
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (const std::string_view piece : pieces) out += piece;
  return out;
}

// Each number brings its own space in front, so {1, 2} gives " 1 2" and goes straight after a tag.
// A second space would be read back by Words as an empty value.
std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) out += ' ' + std::to_string(value);
  return out;
}

std::string Cards(const CardCode* first, const CardCode* last) {
  std::string out;
  for (const CardCode* card = first; card != last; ++card) (out += ' ') += CardName(*card);
  return out;
}

// Neither the seats of the cards nor the winner is written, since ReadTrick works both out from
// the leader and the playing order.
std::string TrickLine(std::string_view tag, const Trick& trick) {
  std::string out = std::string(tag) + ' ' + std::string(trick.leader == NoSeat ? "-" : SeatName(trick.leader));
  for (int i = 0; i < trick.count; ++i) (out += ' ') += CardName(trick.plays[i].card);
  return out + '\n';
}

// The words of one line at a time, its tag checked; reading stops at the first fault.
class Lines {
 public:
  // The lines are views into the text, so the text must outlive this object.
  explicit Lines(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      lines_.push_back(text.substr(0, end));
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
  }

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  bool AtEnd() const { return at_ == lines_.size(); }
  // Words gives at least one word even for a blank line, so front() has something to return.
  bool Next(std::string_view tag) const { return at_ < lines_.size() && Words(lines_[at_]).front() == tag; }

  // The words after the tag: exactly count of them, or any number when count is negative.
  std::vector<std::string_view> Take(std::string_view tag, int count) {
    // After a failure the caller gets an empty list, so most readers test for empty or loop over
    // nothing instead of checking for an error after each line.
    if (Failed()) return {};
    if (!Next(tag)) return Fail(Cat({"expected a line \"", tag, "\""})), std::vector<std::string_view>{};
    std::vector<std::string_view> words = Words(lines_[at_++]);
    words.erase(words.begin());
    if (count >= 0 && static_cast<int>(words.size()) != count) {
      Fail(Cat({"the line \"", tag, "\" has ", std::to_string(words.size()), " values"}));
      return {};
    }
    return words;
  }
  int Number(std::string_view word, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" parses as 12 but fails because "x" is left over.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest) {
      Fail(Cat({"\"", word, "\" is not a number from ", std::to_string(lowest), " to ", std::to_string(highest)}));
    }
    // After a failure this is still 0 or the number that was read, even one out of range, so
    // Failed() has to be checked before it bounds a loop or an index.
    return value;
  }
  // NoSeat comes back both for "-" and for an unknown word; only the unknown word sets the error.
  Seat SeatOrNone(std::string_view word) {
    if (word == "-") return NoSeat;
    for (Seat seat = 0; seat < Seats; ++seat) {
      if (kSeats[seat] == word) return seat;
    }
    Fail(Cat({"\"", word, "\" is not a seat"}));
    return NoSeat;
  }
  CardCode Card(std::string_view word) {
    const std::optional<CardCode> card = CodeOf(word);
    if (!card) Fail(Cat({"\"", word, "\" is not a card"}));
    // The 0 after a failure can still index playedBy, which ReadHands does before it looks at
    // Failed() again.
    return card.value_or(0);
  }
  void Fail(const std::string& why) {
    // The first fault is kept, so a caller may call Fail after a failed Take without losing the
    // earlier message.
    if (!Failed()) error_ = Cat({"line ", std::to_string(at_ + (at_ < lines_.size() ? 1 : 0)), ": ", why});
  }

 private:
  static std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    // Runs until the position is past the line's length, not just at it, so a trailing space
    // counts: "a " yields "a" and an empty word.
    do {
      const std::size_t end = line.find(' ', at);
      words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      at = end == std::string_view::npos ? line.size() + 1 : end + 1;
    } while (at <= line.size());
    return words;
  }

  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;
  std::string error_;
};

// Take hands over exactly N words or none, so the index stays inside the array, and a wrong count
// leaves it untouched.
template <class T, std::size_t N>
void ReadNumbers(Lines& in, std::string_view tag, std::array<T, N>& into, int lowest, int highest) {
  const std::vector<std::string_view> words = in.Take(tag, static_cast<int>(N));
  for (std::size_t i = 0; i < words.size(); ++i) into[i] = static_cast<T>(in.Number(words[i], lowest, highest));
}

void ReadTrick(Lines& in, std::string_view tag, Trick& trick) {
  const std::vector<std::string_view> words = in.Take(tag, -1);
  if (in.Failed()) return;
  if (words.empty() || words.size() > 1 + Seats) return in.Fail(Cat({"the line \"", tag, "\" has no leader or too many cards"}));
  trick.leader = in.SeatOrNone(words[0]);
  if (trick.leader == NoSeat && words.size() > 1) return in.Fail("cards of a trick that no seat led");
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Seats follow in turn from the leader: when Bot2 (2) leads three cards, i = 1, 2, 3 gives
    // seats 2, 3 and 0.
    trick.plays[trick.count++] = {static_cast<Seat>((trick.leader + i - 1) % Seats), in.Card(words[i])};
  }
  // Also worked out for an unfinished trick, as the winner so far; an empty trick has no card to
  // compare.
  if (!trick.Empty()) trick.winner = trick.plays[cards::WinningIndex(trick.Values())].seat;
}

// The round's cards in the order they were played; the check of the state
// finds whether they are the cards played.
void ReadOrder(Lines& in, MatchState& s) {
  const std::vector<std::string_view> words = in.Take("order", -1);
  if (words.size() > s.playOrder.size()) return in.Fail("the order of play holds more than the deck");
  for (std::size_t i = 0; i < words.size() && !in.Failed(); ++i) s.playOrder[i] = in.Card(words[i]);
}

void ReadHands(Lines& in, MatchState& s) {
  for (Seat seat = 0; seat < Seats && !in.Failed(); ++seat) {
    const std::vector<std::string_view> words = in.Take("hand", -1);
    // No words means a bare tag or a failed Take; in the second case the message from Take stands.
    if (words.empty() || in.SeatOrNone(words[0]) != seat) return in.Fail(Cat({"expected the hand of ", kSeats[seat]}));
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (!s.hands[seat].Insert(in.Card(words[i]))) return in.Fail("a hand holds too many cards or one twice");
    }
  }
  for (Seat seat = 0; seat < Seats && !in.Failed(); ++seat) {
    const std::vector<std::string_view> words = in.Take("played", -1);
    if (words.empty() || in.SeatOrNone(words[0]) != seat) return in.Fail(Cat({"expected the cards ", kSeats[seat], " played"}));
    for (std::size_t i = 1; i < words.size(); ++i) {
      const CardCode card = in.Card(words[i]);
      // Relies on ReadMatch having filled playedBy with NoSeat before any line is read.
      if (s.playedBy[card] != NoSeat) return in.Fail("a card played twice");
      s.playedBy[card] = seat;
    }
  }
  if (!in.Failed()) ReadOrder(in, s);
}

void ReadState(Lines& in, MatchState& s) {
  if (in.Take("tricktable-model", 1) != std::vector<std::string_view>{"1"}) return in.Fail("not a match of this game");
  const std::vector<std::string_view> phase = in.Take("phase", 1);
  if (phase.empty()) return;
  std::size_t p = 0;
  while (p < kPhases.size() && kPhases[p] != phase[0]) ++p;
  if (p == kPhases.size()) return in.Fail(Cat({"no phase \"", phase[0], "\""}));
  s.phase = static_cast<Phase>(p);
  const std::vector<std::string_view> round = in.Take("round", 3);
  if (round.size() == 3 && round[1] != "scored") return in.Fail("expected \"round <n> scored <n>\"");
  if (round.size() == 3) {
    s.round = static_cast<std::uint8_t>(in.Number(round[0], 1, RoundsPerMatch));
    s.roundsScored = static_cast<std::uint8_t>(in.Number(round[2], 0, RoundsPerMatch));
  }
  const std::vector<std::string_view> leaders = in.Take("leaders", 3);
  if (leaders.size() == 3) {
    s.firstLeader = static_cast<std::uint8_t>(in.Number(leaders[0], 0, 3));
    s.lastFirstLeader = static_cast<std::uint8_t>(in.Number(leaders[1], 0, 3));
    s.roundLeader = in.SeatOrNone(leaders[2]);
  }
  const std::vector<std::string_view> toAct = in.Take("to-act", 1);
  if (!toAct.empty()) s.toAct = in.SeatOrNone(toAct[0]);
  const std::vector<std::string_view> tricks = in.Take("tricks", 1);
  if (!tricks.empty()) s.tricksPlayed = static_cast<std::uint8_t>(in.Number(tricks[0], 0, TricksPerRound));
  // The tally may reach the tricks of a whole match, the won counts only those of one round.
  ReadNumbers(in, "tally", s.tally, 0, TricksPerRound * RoundsPerMatch);
  ReadNumbers(in, "bids", s.bids, 0, HighestBid);
  ReadNumbers(in, "won", s.won, 0, TricksPerRound);
  // The Failed() test also guards the bound: a roundsScored out of range has already set the
  // error, so no row past the end of scores is written.
  for (int r = 0; r < s.roundsScored && !in.Failed(); ++r) {
    const std::vector<std::string_view> score = in.Take("score", 1 + Seats);
    if (score.empty()) return;
    // Lowest and highest are the same, so the rows must come in order: the second has to start
    // with 2.
    if (in.Number(score[0], r + 1, r + 1) != r + 1) return;
    for (int seat = 0; seat < Seats; ++seat) s.scores[r][seat] = static_cast<std::int16_t>(in.Number(score[1 + seat], -9999, 9999));
  }
  ReadHands(in, s);
  ReadTrick(in, "trick", s.trick);
  ReadTrick(in, "last", s.lastTrick);
  in.Take("end", 0);
  if (!in.Failed() && !in.AtEnd()) in.Fail("text after the end");
}

}  // namespace

std::string_view PhaseName(Phase phase) { return kPhases[static_cast<std::size_t>(phase)]; }

// A number from Seats up gives "-", which SeatOrNone reads back as NoSeat.
std::string_view SeatName(Seat seat) { return seat < Seats ? kSeats[seat] : "-"; }

std::string WriteMatch(const Match& match) {
  const MatchState& s = match.state();
  std::string out = std::string(kHeader) + '\n';
  out += "phase " + std::string(PhaseName(s.phase)) + '\n';
  out += "round " + std::to_string(s.round) + " scored " + std::to_string(s.roundsScored) + '\n';
  out += "leaders" + Numbers({s.firstLeader, s.lastFirstLeader}) + ' ' + std::string(SeatName(s.roundLeader)) + '\n';
  out += "to-act " + std::string(SeatName(s.toAct)) + '\n';
  out += "tricks " + std::to_string(s.tricksPlayed) + '\n';
  out += "tally" + Numbers({s.tally[0], s.tally[1], s.tally[2]}) + '\n';
  out += "bids" + Numbers({s.bids[0], s.bids[1], s.bids[2], s.bids[3]}) + '\n';
  out += "won" + Numbers({s.won[0], s.won[1], s.won[2], s.won[3]}) + '\n';
  for (int r = 0; r < s.roundsScored; ++r) {
    const auto& score = s.scores[r];
    out += "score" + Numbers({r + 1, score[0], score[1], score[2], score[3]}) + '\n';
  }
  for (Seat seat = 0; seat < Seats; ++seat) {
    out += "hand " + std::string(SeatName(seat)) + Cards(s.hands[seat].begin(), s.hands[seat].end()) + '\n';
  }
  for (Seat seat = 0; seat < Seats; ++seat) {
    std::vector<CardCode> played;
    // Goes by card code, so the order of play is lost here; the "order" line keeps it.
    for (int card = 0; card < DeckSize; ++card) {
      if (s.playedBy[card] == seat) played.push_back(static_cast<CardCode>(card));
    }
    out += "played " + std::string(SeatName(seat)) + Cards(played.data(), played.data() + played.size()) + '\n';
  }
  // The number of cards that have a player tells how many entries at the front of playOrder are
  // filled: two full tricks and one card make 9.
  const auto played = std::count_if(s.playedBy.begin(), s.playedBy.end(), [](Seat seat) { return seat != NoSeat; });
  out += "order" + Cards(s.playOrder.data(), s.playOrder.data() + played) + '\n';
  out += TrickLine("trick", s.trick);
  out += TrickLine("last", s.lastTrick);
  return out + "end\n";
}

MatchRead ReadMatch(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  Lines in(text);
  MatchState state;
  state.playedBy.fill(NoSeat);
  ReadState(in, state);
  if (in.Failed()) return {std::nullopt, in.Error()};
  if (std::string why = StateError(state); !why.empty()) return {std::nullopt, why};
  return {Match::FromState(state), ""};
}

}  // namespace tt::model
