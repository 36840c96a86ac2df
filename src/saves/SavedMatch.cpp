// SPDX-License-Identifier: MIT
#include "saves/SavedMatch.h"

#include <algorithm>
#include <span>

#include "model/MatchText.h"
#include "platform/compat/CharConv.h"
#include "platform/store/LineText.h"

namespace tt::saves {

namespace {

using linetext::Escape;
using linetext::ParseNumber;
using linetext::Split;
using linetext::Unescape;

// The first line must equal this exactly, number included. kHeaderWord only picks the wording of
// the refusal: a file that starts "tricktable-match 1" is reported as another version's, not as
// something that is no save.
constexpr std::string_view kHeader = "tricktable-match 2";
constexpr std::string_view kHeaderWord = "tricktable-match";
constexpr std::string_view kModelHeaderWord = "tricktable-model";
constexpr std::string_view kModelEnd = "end";

std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) out += ' ' + std::to_string(value);
  return out;
}

std::string Line(std::string_view tag, const std::string& rest) { return std::string(tag) + rest + '\n'; }

// The fields of one line, its tag checked; reading stops at the first fault.
class Reader {
 public:
  // The views point into the text given to ParseSave, so that text has to outlive the reader.
  explicit Reader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // Looks without consuming, so ReadBody can tell whether an optional line follows. Past the last
  // line the tag is empty; a line without a space is its own tag, since find then gives npos and
  // substr takes all of it.
  std::string_view PeekTag() const {
    return at_ < lines_.size() ? lines_[at_].substr(0, lines_[at_].find(' ')) : std::string_view();
  }
  std::size_t LinesRead() const { return at_; }

  // The lines from one whose tag is first through the next that is exactly
  // last, each ended by a newline.
  std::string TakeBlock(std::string_view first, std::string_view last) {
    if (Failed()) return {};
    if (PeekTag() != first) {
      Fail("expected a line \"" + std::string(first) + "\"");
      return {};
    }
    // The block is rebuilt with its newlines because model::ReadMatch takes one text, not a list
    // of lines. The closing line is included. If none equals last, the rest of the body is used up
    // and the read fails.
    std::string block;
    while (at_ < lines_.size()) {
      const std::string_view line = lines_[at_++];
      (block += line) += '\n';
      if (line == last) return block;
    }
    Fail("the match's text has no end");
    return {};
  }

  // The fields after the tag; count of them must be as given, or any when negative.
  std::vector<std::string_view> Take(std::string_view tag, int count) {
    if (Failed()) return {};
    if (at_ >= lines_.size() || PeekTag() != tag) {
      Fail("expected a line \"" + std::string(tag) + "\"");
      return {};
    }
    std::vector<std::string_view> fields = Split(lines_[at_++], ' ');
    fields.erase(fields.begin());
    if (count >= 0 && static_cast<int>(fields.size()) != count) {
      Fail("the line \"" + std::string(tag) + "\" has " + std::to_string(fields.size()) + " values");
      return {};
    }
    return fields;
  }
  // A bad field gives 0 and records the fault, so callers can carry on; the number means nothing
  // once Failed() is true.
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
  void Fail(const std::string& why) { FailOn(at_ + 2, why); }
  // Takes the line number from the caller because a fault inside the match is found only after the
  // whole block has been read, when at_ is already past it.
  void FailOn(std::size_t line, const std::string& why) {
    if (!Failed()) error_ = "line " + std::to_string(line) + ": " + why;
  }

 private:
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;
  std::string error_;
};

void ReadNumbers(Reader& in, std::string_view tag, std::span<int> into) {
  const std::vector<std::string_view> fields = in.Take(tag, static_cast<int>(into.size()));
  for (std::size_t i = 0; i < fields.size(); ++i) into[i] = in.Number(fields[i]);
}

// The shortest text that reads back as the same float, so a value survives exactly.
std::string FloatText(float score) {
  // Nine significant digits are enough to tell any two floats apart, so with sign, point and
  // exponent the text fits well within 32 characters.
  char buffer[32];
  const auto result = ToChars(buffer, buffer + sizeof buffer, score);
  return std::string(buffer, result.ptr);
}

float ReadFloat(Reader& in, std::string_view field) {
  float score = 0;
  const auto [end, error] = FromChars(field.data(), field.data() + field.size(), score);
  // The whole field has to be used up: "1.5x" parses as 1.5 but stops before the x and is refused.
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) in.Fail("not a number");
  return score;
}

// The match's reader counts its own lines from 1; the save's reader, the file's.
void FailInMatch(Reader& in, std::size_t first, const std::string& why) {
  constexpr std::string_view kLine = "line ";
  const std::size_t colon = why.find(": ");
  const std::optional<std::size_t> line =
      why.starts_with(kLine) && colon != std::string::npos
          ? linetext::ParseNumber<std::size_t>(std::string_view(why).substr(kLine.size(), colon - kLine.size()))
          : std::nullopt;
  if (!line) return in.FailOn(first, "the match: " + why);
  in.FailOn(first + *line - 1, "the match: " + why.substr(colon + 2));
}

void ReadMatchBlock(Reader& in, SavedMatch& save) {
  const std::size_t first = in.LinesRead() + 2;
  const std::string text = in.TakeBlock(kModelHeaderWord, kModelEnd);
  if (in.Failed()) return;
  model::MatchRead read = model::ReadMatch(text);
  if (!read.match) return FailInMatch(in, first, read.error);
  save.match = *read.match;
}

void ReadBody(Reader& in, SavedMatch& save) {
  const std::vector<std::string_view> mode = in.Take("mode", 1);
  if (!mode.empty() && mode[0] != "single" && mode[0] != "online") in.Fail("an unknown play mode");
  save.online = !mode.empty() && mode[0] == "online";
  for (int seat = 0; seat < 4; ++seat) {
    const std::vector<std::string_view> name = in.Take("name", 2);
    // The list is empty only after a fault, and name[0] would then be out of bounds.
    if (name.empty()) return;
    if (in.Number(name[0]) != seat) in.Fail("names out of seat order");
    save.names[static_cast<std::size_t>(seat)] = in.Text(name[1]);
  }
  ReadNumbers(in, "counters", save.counters);
  const std::vector<std::string_view> slider = in.Take("slider", 1);
  if (!slider.empty()) save.slider = ReadFloat(in, slider[0]);
  // Saves written before the coach counted its hints have no such line: none were counted.
  if (!in.Failed() && in.PeekTag() == "hints") ReadNumbers(in, "hints", std::span<int>(&save.hints, 1));
  ReadMatchBlock(in, save);
  const std::vector<std::string_view> random = in.Take("random", 1);
  if (!random.empty()) save.random = in.Text(random[0]);
  // A fault leaves the reader standing on the same line, so without the Failed() test this loop
  // would not end.
  while (!in.Failed() && in.PeekTag() == "extra") {
    const std::vector<std::string_view> fields = in.Take("extra", 2);
    if (!fields.empty()) save.extras.emplace_back(in.Text(fields[0]), in.Text(fields[1]));
  }
}

// The two moments the table is saved at, which are the two it can be laid out from.
bool AtSafePoint(const model::Match& match) {
  const model::MatchState& s = match.state();
  // A trick with cards in it rules out both moments, whatever the phase.
  if (!s.trick.Empty()) return false;
  if (s.phase == model::Phase::Playing) return true;
  // A seat yet to bid has a bid of 0. During bidding only the very start counts as a safe point:
  // one bid made, or a turn already passed on from the round's leader, and the save is refused.
  const bool noBids = std::all_of(s.bids.begin(), s.bids.end(), [](int bid) { return bid == 0; });
  return s.phase == model::Phase::Bidding && noBids && s.tricksPlayed == 0 && s.toAct == s.roundLeader;
}

}  // namespace

// Gives the first value stored under key, or null when there is none, so an absent key differs
// from an empty value. The pointer is into extras and lasts until that vector changes.
const std::string* SavedMatch::Extra(std::string_view key) const {
  for (const auto& [name, value] : extras) {
    if (name == key) return &value;
  }
  return nullptr;
}

std::string FormatSave(const SavedMatch& save) {
  std::string text(kHeader);
  text += '\n';
  text += Line("mode", save.online ? " online" : " single");
  for (std::size_t seat = 0; seat < 4; ++seat) {
    text += Line("name", ' ' + std::to_string(seat) + ' ' + Escape(save.names[seat]));
  }
  const auto& c = save.counters;
  text += Line("counters", Numbers({c[0], c[1], c[2], c[3]}));
  text += Line("slider", ' ' + FloatText(save.slider));
  text += Line("hints", Numbers({save.hints}));
  // Goes in as it is. ReadMatchBlock finds it again by a first line tagged kModelHeaderWord and a
  // last line that is exactly kModelEnd, so those constants have to follow the match's text form.
  text += model::WriteMatch(save.match);
  text += Line("random", ' ' + Escape(save.random));
  for (const auto& [key, value] : save.extras) text += Line("extra", ' ' + Escape(key) + ' ' + Escape(value));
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
  // Noted before lines is moved into the reader; it serves twice below, for leftover lines and for
  // the closing count.
  const std::size_t body = lines.size();
  Reader in(std::move(lines));
  SavedMatch save;
  ReadBody(in, save);
  if (!in.Failed() && in.LinesRead() != body) in.Fail("an unknown line");
  if (in.Failed()) {
    result.error = in.Error();
    return result;
  }
  const std::optional<std::size_t> count =
      last.starts_with("end ") ? ParseNumber<std::size_t>(last.substr(4)) : std::nullopt;
  // The match's own lines count too, since the closing number covers every line above it; the + 1
  // is the header, which body leaves out.
  if (!count || *count != body + 1) {
    result.error = "the closing line is missing or does not match";
    return result;
  }
  result.error = RulesError(save);
  // The save is handed over only when no rule objects, so a result holds a save exactly when its
  // error is empty.
  if (result.error.empty()) result.save = std::move(save);
  return result;
}

std::string RulesError(const SavedMatch& save) {
  // The match itself was checked against the rules as it was read.
  if (!AtSafePoint(save.match)) return "the match was not saved between tricks";
  // Put as a negation so that a NaN, for which both comparisons are false, counts as out of range.
  if (!(save.slider >= 0 && save.slider <= model::HighestBid)) return "the bid slider is out of range";
  if (std::any_of(save.counters.begin(), save.counters.end(), [](int n) { return n < 0; })) {
    return "a record counter below nought";
  }
  if (save.hints < 0) return "a count of hints below nought";
  for (const std::string& name : save.names) {
    if (name.empty()) return "a seat without a name";
  }
  return {};
}

}  // namespace tt::saves
