// SPDX-License-Identifier: MIT
#pragma once
// What the match's life asks of whoever keeps a match across a restart of the
// program: a fresh start, a resume, each new deal, whether a record counter
// still has to count this round, and the match's end. The scene fills these
// in; an unset one does nothing (and every counter counts).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

class GameObject;

struct ResumeCalls {
  std::function<void()> FreshMatch;
  // Sets the table up as the saved match left it; the name of the play
  // button whose mode the match was played in, nothing when there is no
  // match to resume.
  std::function<std::optional<std::string>()> Resume;
  // The next round has been dealt after the sheet was confirmed.
  std::function<void()> RoundDealt;
  // False when the round now ending was counted under this key before the
  // program was stopped, so that no round is counted twice.
  std::function<bool(std::string_view key)> Counts;
  std::function<void()> MatchEnded;
  // Whether Play may start a fresh match now: false while it asks the player
  // first, since a saved match would be lost.
  std::function<bool(GameObject* pressed)> MayStartFresh;
};

}  // namespace tt
