// SPDX-License-Identifier: MIT
#pragma once
// The score sheet and the match around it: scores each finished round, keeps
// the player's lifetime record, ends the match after five rounds, lets the
// player look at the sheet during the first round, starts the music, and
// starts a match from the menu's play buttons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Text.h"
#include "round/StoredTurn.h"
#include "scores/BoardParts.h"
#include "scores/MenuCalls.h"
#include "scores/ResumeCalls.h"

namespace tt {

class ScoreBoard : public ComponentOf<ScoreBoard> {
 public:
  ObjectRef ScoreCardPanel;
  // The seats' bid displays: child 0 the bid, child 1 the tricks won.
  std::vector<ObjectRef> Bids;
  // Row 0 the totals, row n round n; four cells each in seat order.
  std::vector<ObjectRef> Scores;
  // The running totals on the table, in seat order.
  std::vector<Ref<Text>> ScreenScore;
  // The seats' names on the sheet's headings and beside the table's totals,
  // in seat order: the names the seats carry on the table.
  std::vector<Ref<Text>> SheetNames;
  std::vector<Ref<Text>> ScreenNames;
  // The line over the sheet's OK button that says how the match ended.
  ObjectRef MatchResult;
  std::vector<SoundClip> BackgroundMusic;
  // The coach's hints the player asked for in this match, told on the final sheet.
  int HintsUsed = 0;
  // Rounds scored so far in this match, 0 to 5.
  std::int32_t MatchesPlayed = 0;
  std::vector<float> PlayerScore;
  std::vector<float> Bot1Score;
  std::vector<float> Bot2Score;
  std::vector<float> Bot3Score;
  ObjectRef gc;
  bool JustShowingScores = false;
  StoredTurn st = StoredTurn::Player;
  Ref<GameController> GameC;
  bool LoadOnceOnly = true;

  // The connection error of the second mode: a disabled text and an animation.
  ObjectRef ErrorText;
  // The full-screen fade image; its animation holds the three transition clips.
  ObjectRef TransImg;
  SoundClip ExplosiveClip;
  // Child 0 is the name field, whose child 0 shows the typed name.
  ObjectRef UsernamePanel;
  // A text on the name panel that says why a name was not taken.
  ObjectRef NameMessage;
  // Switched on in this order when a match starts.
  std::vector<ObjectRef> ActivationList;
  std::string PlayModeName;
  MenuCalls menu;
  ResumeCalls keep;
  // The round engine, the dealer, the seats, the menu component and the menu
  // page, handed over by the scene.
  BoardParts parts;

  // Round completion: scores the round, shows the sheet, keeps the record.
  void UpdateRecord();
  // The table's score-sheet button: the sheet as a view during the first round.
  void ShowScoreBoard();
  // The sheet's OK button.
  void OKbutton();
  // The menu's play buttons.
  void PlaySP();
  // The table of a match the server has started with the player seated (a
  // friends' room): no name to ask, no seat to look for.
  void StartSeatedMatch();
  // The menu's "Resume match" button.
  // Starts a match in the second mode under that play button's name, as its
  // press would once the connection and the name are settled: a seat taken
  // back at a server's table on the next start.
  void StartSecondMode(const std::string& mode);
  void ResumeSP();
  // The sheet of a resumed match: each earlier round's score per seat, in seat order.
  void RestoreRounds(const std::vector<std::array<float, 4>>& rounds);
  // The name panel's confirm button.
  void SetUserNameButton();
  Sequence SceneTransition();

  // A mid-round view has been asked for and waits for the turn flow to halt.
  bool ViewPending() const { return viewPending_; }
  // The score-sheet button would open the view at once, not wait for the turn.
  bool ViewOpensNow() const { return !viewPending_ && TurnFlowHalts(); }
  bool TransitionRunning() const { return transitionRunning_; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ScoreSeat(int seat, GameObject& row);
  // The bid and tricks won of the seat in seat order (0 the human).
  std::array<int, 2> BidAndWon(int seat) const;
  // The running totals, in tenths.
  void ShowTotals(int p, int b1, int b2, int b3);
  // The running totals in tenths, in seat order.
  std::array<int, 4> TotalsInTenths() const;
  void CopyTotalsToTable();
  void Count(std::string_view key);
  void DecideMatch(int p, int b1, int b2, int b3);
  void CountLevel(bool won);
  void ShowWinner(int seat);
  void ShowResult(int winner, const std::array<int, 4>& totals);
  void NameTheSeats();
  bool TurnFlowHalts() const;
  void OpenMidRoundView();
  Sequence WaitForTheDeal();
  void StartNextRound();
  void PlayButtonSound(std::size_t index);
  void PlayOnInterfaceSource(const SoundClip& clip);
  void StartMatch(bool fresh);
  void ConnectionChecked(bool connected);
  bool SeatedOnline() const;
  void SetNameMessage(std::string_view message);
  void PlayTransitionClip(std::string_view clip);

  bool viewPending_ = false;
  bool transitionRunning_ = false;
};

}  // namespace tt
