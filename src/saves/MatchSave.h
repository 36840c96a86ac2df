#pragma once
// A match in progress, as values: what the table holds at one of its safe
// points (a round dealt and not yet bid, or a trick just gathered with the
// next lead not yet handed over), with the earlier rounds' results, and its
// text form. Reading checks the save against the rules of the game, so a
// damaged or hand-edited file is refused rather than played.
//
//   tricktable-match 1
//   mode single|online
//   name <seat> <name>          four lines, seats 0 to 3
//   first-leader <seat number>
//   round <1..5>
//   tricks <tricks gathered in this round, 0..12>
//   leader <seat number that leads next>
//   tally <hearts> <clubs> <diamonds>
//   counters <rounds won> <rounds lost> <matches won> <matches lost>
//   slider <value>                  where the bid slider stands
//   scored <round> <score> x4       one line per earlier round
//   bids <bid> x4                   this round's, once a trick is gathered
//   won <tricks> x4
//   hand <seat> <card>...           four lines
//   random <generator state>
//   extra <key> <value>             any number, kept for whoever wrote them
//   end <number of lines before this one>
//
// Names, states and extras are escaped as the preferences file's strings are.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tt::saves {

inline constexpr int kRounds = 5;
inline constexpr int kTricks = 13;

struct SeatRound {
  int bid = 0;
  int won = 0;
  bool operator==(const SeatRound&) const = default;
};

using RoundResult = std::array<SeatRound, 4>;

struct MatchSave {
  bool online = false;
  std::array<std::string, 4> names;
  // The seat number that led the match's first round (1 to 3).
  int firstLeader = 1;
  int round = 1;
  // Tricks gathered in this round; 0 while it has only been dealt.
  int tricks = 0;
  // The seat number the next hand-over goes to.
  int leader = 1;
  // Tricks of the match led in hearts, clubs and diamonds.
  std::array<int, 3> tally{};
  // The lifetime record as the store held it when the save was written:
  // rounds won, rounds lost, matches won, matches lost.
  std::array<int, 4> counters{};
  // The bid slider keeps its place from one round to the next.
  float slider = 0;
  // Each seat's score in rounds 1 to round - 1, as the sheet holds it.
  std::vector<std::array<float, 4>> scored;
  // This round's bids and tricks won; all nought while tricks is 0.
  RoundResult current{};
  // The cards each seat still holds, in seat order.
  std::array<std::vector<std::string>, 4> hands;
  // The game's random generator.
  std::string random;
  // Further state of whoever drives the game (a test's player, the recorder).
  std::vector<std::pair<std::string, std::string>> extras;

  const std::string* Extra(std::string_view key) const;
  bool operator==(const MatchSave&) const = default;
};

struct SaveParse {
  std::optional<MatchSave> save;
  // Why the text is not a match the game can resume, for the report.
  std::string error;
};

std::string FormatSave(const MatchSave& save);
SaveParse ParseSave(std::string_view text);
// "" when the save fits the rules, else the first thing that does not.
std::string RulesError(const MatchSave& save);

}  // namespace tt::saves
