/*
 * Turns a match in progress into lines of tagged text and back, refusing text that breaks the
 * format or the game's rules. Writing and reading share one fixed line order, so a line added to
 * FormatSave needs its counterpart at the same place in ReadBody. ParseSave checks the outer shape
 * first and hands the lines between header and closing line to a Reader, which remembers the first
 * fault and gives out no lines after it. The closing count is compared next, and RulesError then
 * judges the filled save. Callers get either a save or an error text, not both.
 */
#include "saves/MatchSave.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <span>

#include "cards/CardNames.h"
#include "platform/LineText.h"
#include "platform/compat/CharConv.h"

namespace tt::saves {

namespace {

using linetext::Escape;
using linetext::ParseNumber;
using linetext::Split;
using linetext::Unescape;

constexpr std::string_view kHeader = "tricktable-match 1";
constexpr std::string_view kHeaderWord = "tricktable-match";
constexpr int kMaxBid = 13;

// Puts a space before each value, so the result can follow a tag directly: {3, 0, 2} gives " 3 0
// 2", which Line turns into "tally 3 0 2" and a newline.
std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) out += ' ' + std::to_string(value);
  return out;
}

std::string Line(std::string_view tag, const std::string& rest) { return std::string(tag) + rest + '\n'; }

// The fields of one line, its tag checked; reading stops at the first fault.
class Reader {
 public:
  explicit Reader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  std::string_view PeekTag() const {
    return at_ < lines_.size() ? lines_[at_].substr(0, lines_[at_].find(' ')) : std::string_view();
  }
  std::size_t LinesRead() const { return at_; }

  // The fields after the tag; count of them must be as given, or any when negative.
  std::vector<std::string_view> Take(std::string_view tag, int count) {
    // After a fault at_ stays put and callers get an empty list, so they must test for that before
    // indexing.
    if (Failed()) return {};
    if (at_ >= lines_.size() || PeekTag() != tag) {
      Fail("expected a line \"" + std::string(tag) + "\"");
      return {};
    }
    // The tag comes off as the first field, so "tally 3 0 2" leaves three. The line counts as read
    // even when its number of fields is then refused.
    std::vector<std::string_view> fields = Split(lines_[at_++], ' ');
    fields.erase(fields.begin());
    if (count >= 0 && static_cast<int>(fields.size()) != count) {
      Fail("the line \"" + std::string(tag) + "\" has " + std::to_string(fields.size()) + " values");
      return {};
    }
    return fields;
  }
  int Number(std::string_view field) {
    const std::optional<int> value = ParseNumber<int>(field);
    if (!value) Fail("\"" + std::string(field) + "\" is not a number");
    return value.value_or(0);
  }
  std::string Text(std::string_view field) {
    std::optional<std::string> value = Unescape(field);
    if (!value) Fail("a badly escaped text");
    return value.value_or(std::string());
  }
  // Counted as the file's lines are: the header before the body is line 1.
  void Fail(const std::string& why) {
    // Later faults are often consequences of the first, so they are dropped: a bad seat field read
    // as 0 also fails the order check for seats 1 to 3.
    if (!Failed()) error_ = "line " + std::to_string(at_ + 2) + ": " + why;
  }

 private:
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;
  std::string error_;
};

// The size of into sets how many values the line must have, so the loop cannot write past it. If
// Take fails, the loop does not run and the target keeps its default.
void ReadNumbers(Reader& in, std::string_view tag, std::span<int> into) {
  const std::vector<std::string_view> fields = in.Take(tag, static_cast<int>(into.size()));
  for (std::size_t i = 0; i < fields.size(); ++i) into[i] = in.Number(fields[i]);
}

// The shortest text that reads back as the same float, so a value survives exactly.
std::string FloatText(float score) {
  char buffer[32];
  const auto result = ToChars(buffer, buffer + sizeof buffer, score);
  return std::string(buffer, result.ptr);
}

float ReadFloat(Reader& in, std::string_view field) {
  float score = 0;
  const auto [end, error] = FromChars(field.data(), field.data() + field.size(), score);
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) in.Fail("not a number");
  return score;
}

// Checks form only and may leave save partly filled after a fault; ParseSave then throws it away.
// Ranges and sums are left to RulesError.
void ReadBody(Reader& in, MatchSave& save) {
  const std::vector<std::string_view> mode = in.Take("mode", 1);
  if (!mode.empty() && mode[0] != "single" && mode[0] != "online") in.Fail("an unknown play mode");
  save.online = !mode.empty() && mode[0] == "online";
  for (int seat = 0; seat < 4; ++seat) {
    const std::vector<std::string_view> name = in.Take("name", 2);
    if (name.empty()) return;
    if (in.Number(name[0]) != seat) in.Fail("names out of seat order");
    save.names[static_cast<std::size_t>(seat)] = in.Text(name[1]);
  }
  ReadNumbers(in, "first-leader", {&save.firstLeader, 1});
  ReadNumbers(in, "round", {&save.round, 1});
  ReadNumbers(in, "tricks", {&save.tricks, 1});
  ReadNumbers(in, "leader", {&save.leader, 1});
  ReadNumbers(in, "tally", save.tally);
  ReadNumbers(in, "counters", save.counters);
  const std::vector<std::string_view> slider = in.Take("slider", 1);
  if (!slider.empty()) save.slider = ReadFloat(in, slider[0]);
  while (!in.Failed() && in.PeekTag() == "scored") {
    const std::vector<std::string_view> fields = in.Take("scored", 5);
    if (fields.empty()) return;
    if (in.Number(fields[0]) != static_cast<int>(save.scored.size()) + 1) in.Fail("scored rounds out of order");
    std::array<float, 4> scores{};
    for (std::size_t seat = 0; seat < 4; ++seat) scores[seat] = ReadFloat(in, fields[seat + 1]);
    save.scored.push_back(scores);
  }
  // Depends on the tricks line having been read above. FormatSave writes both lines under the same
  // condition; without a gathered trick they are absent and current keeps its noughts.
  if (save.tricks > 0) {
    std::array<int, 4> bids{}, won{};
    ReadNumbers(in, "bids", bids);
    ReadNumbers(in, "won", won);
    for (std::size_t seat = 0; seat < 4; ++seat) save.current[seat] = {bids[seat], won[seat]};
  }
  for (int seat = 0; seat < 4; ++seat) {
    const std::vector<std::string_view> fields = in.Take("hand", -1);
    if (fields.empty()) return;
    if (in.Number(fields[0]) != seat) in.Fail("hands out of seat order");
    save.hands[static_cast<std::size_t>(seat)].assign(fields.begin() + 1, fields.end());
  }
  const std::vector<std::string_view> random = in.Take("random", 1);
  if (!random.empty()) save.random = in.Text(random[0]);
  // The Failed() test is what ends the loop after a fault: Take would no longer move past the
  // line, and PeekTag would go on answering "extra".
  while (!in.Failed() && in.PeekTag() == "extra") {
    const std::vector<std::string_view> fields = in.Take("extra", 2);
    if (!fields.empty()) save.extras.emplace_back(in.Text(fields[0]), in.Text(fields[1]));
  }
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// This round's bids and tricks so far.
std::string CurrentError(const MatchSave& save) {
  int won = 0;
  for (const SeatRound& seat : save.current) {
    // Each count is bounded before it is added, so the sum stays small. After 5 tricks, won counts
    // of 2, 1, 0 and 2 pass, while 2, 1, 0 and 1 do not.
    if (!InRange(seat.bid, 0, kMaxBid) || !InRange(seat.won, 0, save.tricks)) {
      return "a bid or a count of tricks out of range";
    }
    won += seat.won;
  }
  if (won != save.tricks) return "the tricks won do not add up to the tricks gathered";
  return {};
}

std::string HandsError(const MatchSave& save) {
  const std::vector<std::string> deck = cards::StandardCardsOrder();
  std::set<std::string> seen;
  // Each seat plays one card a trick, so after 5 tricks everyone holds 8. RulesError must have
  // limited tricks first: a count above kTricks would go negative here and wrap to a huge size.
  const std::size_t held = static_cast<std::size_t>(kTricks - save.tricks);
  for (const std::vector<std::string>& hand : save.hands) {
    if (hand.size() != held) {
      return "a hand of " + std::to_string(hand.size()) + " cards after " + std::to_string(save.tricks) + " tricks";
    }
    for (const std::string& card : hand) {
      if (std::find(deck.begin(), deck.end(), card) == deck.end()) return "\"" + card + "\" is not a card";
      // One set serves all four hands, so a card held by two seats is caught as well as one
      // repeated within a hand.
      if (!seen.insert(card).second) return "the card " + card + " is held twice";
    }
  }
  return {};
}

}  // namespace

const std::string* MatchSave::Extra(std::string_view key) const {
  for (const auto& [name, value] : extras) {
    if (name == key) return &value;
  }
  return nullptr;
}

std::string FormatSave(const MatchSave& save) {
  std::string text(kHeader);
  text += '\n';
  text += Line("mode", save.online ? " online" : " single");
  for (std::size_t seat = 0; seat < 4; ++seat) {
    text += Line("name", ' ' + std::to_string(seat) + ' ' + Escape(save.names[seat]));
  }
  text += Line("first-leader", Numbers({save.firstLeader}));
  text += Line("round", Numbers({save.round}));
  text += Line("tricks", Numbers({save.tricks}));
  text += Line("leader", Numbers({save.leader}));
  text += Line("tally", Numbers({save.tally[0], save.tally[1], save.tally[2]}));
  const auto& c = save.counters;
  text += Line("counters", Numbers({c[0], c[1], c[2], c[3]}));
  text += Line("slider", ' ' + FloatText(save.slider));
  for (std::size_t i = 0; i < save.scored.size(); ++i) {
    std::string scores = ' ' + std::to_string(i + 1);
    for (const float score : save.scored[i]) scores += ' ' + FloatText(score);
    text += Line("scored", scores);
  }
  if (save.tricks > 0) {
    const RoundResult& r = save.current;
    text += Line("bids", Numbers({r[0].bid, r[1].bid, r[2].bid, r[3].bid}));
    text += Line("won", Numbers({r[0].won, r[1].won, r[2].won, r[3].won}));
  }
  for (std::size_t seat = 0; seat < 4; ++seat) {
    std::string cardsHeld = ' ' + std::to_string(seat);
    for (const std::string& card : save.hands[seat]) cardsHeld += ' ' + Escape(card);
    text += Line("hand", cardsHeld);
  }
  text += Line("random", ' ' + Escape(save.random));
  for (const auto& [key, value] : save.extras) text += Line("extra", ' ' + Escape(key) + ' ' + Escape(value));
  // Counts the lines so far, header included. A first round just dealt, without extras, has 18:
  // header, mode, four names, six lines of whole numbers, slider, four hands and random.
  const auto lines = std::count(text.begin(), text.end(), '\n');
  text += Line("end", Numbers({static_cast<int>(lines)}));
  return text;
}

SaveParse ParseSave(std::string_view text) {
  SaveParse result;
  if (text.empty() || text.back() != '\n') {
    result.error = "cut off mid-line";
    return result;
  }
  // An editor on another system may have written its own line ends: that is not another version.
  if (text.find('\r') != std::string_view::npos) {
    result.error = "its lines end in CR LF (or hold a CR); the game writes LF only";
    return result;
  }
  std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
  if (lines.front() != kHeader) {
    result.error = lines.front().starts_with(kHeaderWord) ? "saved by another version of the game"
                                                          : "not a saved match";
    return result;
  }
  const std::string_view last = lines.back();
  lines.erase(lines.begin());
  lines.pop_back();
  const std::size_t body = lines.size();
  Reader in(std::move(lines));
  MatchSave save;
  ReadBody(in, save);
  // ReadBody stops at the first line after random that is not an extra, without calling it a
  // fault, so leftovers show up here.
  if (!in.Failed() && in.LinesRead() != body) in.Fail("an unknown line");
  if (in.Failed()) {
    result.error = in.Error();
    return result;
  }
  const std::optional<std::size_t> count =
      last.starts_with("end ") ? ParseNumber<std::size_t>(last.substr(4)) : std::nullopt;
  // body leaves out the header, which the closing count includes, hence the + 1: 17 body lines go
  // with "end 18". A file cut cleanly after an extra line gets through ReadBody and is caught
  // here, as its last line does not start with "end ".
  if (!count || *count != body + 1) {
    result.error = "the closing line is missing or does not match";
    return result;
  }
  result.error = RulesError(save);
  if (result.error.empty()) result.save = std::move(save);
  return result;
}

std::string RulesError(const MatchSave& save) {
  // Round and tricks are bounded first because the checks below, HandsError among them, compute
  // with both or either.
  if (!InRange(save.round, 1, kRounds)) return "round " + std::to_string(save.round) + " is out of range";
  if (!InRange(save.tricks, 0, kTricks - 1)) return "a count of tricks out of range";
  // These seat numbers count from 1, unlike the 0 to 3 of the name and hand lines.
  if (!InRange(save.firstLeader, 1, 3) || !InRange(save.leader, 1, 4)) return "a seat number out of range";
  if (static_cast<int>(save.scored.size()) != save.round - 1) return "the earlier rounds do not match the round";
  for (const std::array<float, 4>& scores : save.scored) {
    // No round scores beyond its thirteen tricks, up or down.
    const auto outOfRange = [](float score) { return !(score >= -kTricks && score <= kTricks); };
    // The test is a negated in-range one so that a NaN, which fails both comparisons, is refused
    // too.
    if (std::any_of(scores.begin(), scores.end(), outOfRange)) return "an earlier round's score is out of range";
  }
  if (std::string why = CurrentError(save); !why.empty()) return why;
  // Summed wide: three counts near the largest int would wrap round to a small one.
  const std::int64_t led = std::accumulate(save.tally.begin(), save.tally.end(), std::int64_t{0});
  const bool tallyNegative = std::any_of(save.tally.begin(), save.tally.end(), [](int n) { return n < 0; });
  // In round 3 after 4 tricks at most 2 * 13 + 4 = 30 leads are possible. The sum may be lower,
  // because tricks led in spades have no count here.
  if (tallyNegative || led > std::int64_t{kTricks} * (save.round - 1) + save.tricks) {
    return "the led-suit tally is out of range";
  }
  if (!(save.slider >= 0 && save.slider <= kMaxBid)) return "the bid slider is out of range";
  if (std::any_of(save.counters.begin(), save.counters.end(), [](int n) { return n < 0; })) {
    return "a record counter below nought";
  }
  for (const std::string& name : save.names) {
    if (name.empty()) return "a seat without a name";
  }
  return HandsError(save);
}

}  // namespace tt::saves
