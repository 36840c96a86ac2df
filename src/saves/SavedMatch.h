// SPDX-License-Identifier: MIT
#pragma once
// A match in progress at one of the table's safe points (a round dealt and
// not yet bid, or a trick just gathered with the next lead not yet handed
// over): the match itself as a value, in its own text form, and the few
// things only the table and the program hold. Reading checks the match
// against the rules of the game, so a damaged or hand-edited file is refused
// rather than played.
//
//   tricktable-match 2
//   mode single|online
//   name <seat> <name>          four lines, seats 0 to 3
//   counters <rounds won> <rounds lost> <matches won> <matches lost>
//   slider <value>              where the bid slider stands
//   hints <count>               the coach's hints asked for so far this match
//   tricktable-model 1          the match's text form, through its own "end"
//   ...
//   end
//   random <generator state>
//   extra <key> <value>         any number, kept for whoever wrote them
//   end <number of lines before this one>
//
// Names, states and extras are escaped as the preferences file's strings are.
// The card-back design is not saved: it is the preference the menu keeps.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Match.h"

namespace tt::saves {

struct SavedMatch {
  bool online = false;
  std::array<std::string, 4> names;
  // The lifetime record as the store held it when the save was written:
  // rounds won, rounds lost, matches won, matches lost.
  std::array<int, 4> counters{};
  // The bid slider keeps its place from one round to the next.
  float slider = 0;
  // The hints the player asked the coach for in this match, for the final sheet.
  int hints = 0;
  // Every hand, bid, trick and score of the match.
  model::Match match;
  // The game's random generator.
  std::string random;
  // Further state of whoever drives the game (a test's player, the recorder).
  std::vector<std::pair<std::string, std::string>> extras;

  const std::string* Extra(std::string_view key) const;
  bool operator==(const SavedMatch&) const = default;
};

struct SaveParse {
  std::optional<SavedMatch> save;
  // Why the text is not a match the game can resume, for the report.
  std::string error;
};

std::string FormatSave(const SavedMatch& save);
SaveParse ParseSave(std::string_view text);
// "" when the save is one the table can be laid out from (its match is at a
// safe point), else the first thing that does not fit.
std::string RulesError(const SavedMatch& save);

}  // namespace tt::saves
