// SPDX-License-Identifier: MIT
#include "scores/ScoreBoard.h"

#include <array>
#include <string_view>

#include "cards/LoadCards.h"
#include "cards/Rules.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/devices/Services.h"
#include "platform/scene/Animation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SoundSource.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "scores/ScoreText.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

constexpr int RoundsPerMatch = 5;

void SetText(GameObject& object, std::string_view text) {
  if (auto* t = object.GetComponent<Text>()) t->text = std::string(text);
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool Shown(const ObjectRef& object) {
  const GameObject* o = object.Get();
  return o && o->ActiveInHierarchy();
}

}  // namespace

void ScoreBoard::OnFirstFrame() {
  if (BackgroundMusic.empty()) return;
  const int track = Device().random->Range(0, static_cast<int>(BackgroundMusic.size()));
  if (auto* music = Object().GetComponent<SoundSource>()) music->PlayClip(BackgroundMusic[track]);
}

void ScoreBoard::OnFrame() {
  // The round engine is taken up once its table is switched on.
  if (LoadOnceOnly && parts.engine && parts.engine->Object().ActiveInHierarchy()) {
    LoadOnceOnly = false;
    GameC = parts.engine;
  }
  if (!viewPending_) return;
  if (MatchesPlayed != 0) {
    viewPending_ = false;  // the round ended first; its sheet shows anyway
  } else if (TurnFlowHalts()) {
    OpenMidRoundView();
  }
}

// ---- Round scoring and the record ----

void ScoreBoard::UpdateRecord() {
  const int n = ++MatchesPlayed;
  ScoreCardPanel->SetActive(true);
  GameObject& row = *Scores.at(n);
  row.SetActive(true);
  for (int seat = 0; seat < 4; ++seat) ScoreSeat(seat, row);

  // In tenths, so that what the sheet shows decides the lead and the match.
  const auto [p, b1, b2, b3] = TotalsInTenths();
  ShowTotals(p, b1, b2, b3);

  // A round counts as won when the player's running total is at least every
  // computer seat's after it; the fifth round is no exception.
  const bool humanLeads = p >= b1 && p >= b2 && p >= b3;
  Count(humanLeads ? prefs::RoundsWon : prefs::RoundsLose);
  if (n != RoundsPerMatch) return;
  DecideMatch(p, b1, b2, b3);
  if (keep.MatchEnded) keep.MatchEnded();
}

std::array<int, 4> ScoreBoard::TotalsInTenths() const {
  std::array<int, 4> sums{};
  for (std::size_t i = 0; i < PlayerScore.size(); ++i) {
    sums[0] += cards::Tenths(PlayerScore[i]);
    sums[1] += cards::Tenths(Bot1Score.at(i));
    sums[2] += cards::Tenths(Bot2Score.at(i));
    sums[3] += cards::Tenths(Bot3Score.at(i));
  }
  return sums;
}

void ScoreBoard::Count(std::string_view key) {
  if (!keep.Counts || keep.Counts(key)) prefs::AddOne(*Device().prefs, key);
}

void ScoreBoard::RestoreRounds(const std::vector<std::array<float, 4>>& rounds) {
  const std::array<std::vector<float>*, 4> lists{&PlayerScore, &Bot1Score, &Bot2Score, &Bot3Score};
  for (std::vector<float>* list : lists) list->clear();
  MatchesPlayed = 0;
  for (const std::array<float, 4>& round : rounds) {
    GameObject& row = *Scores.at(static_cast<std::size_t>(++MatchesPlayed));
    row.SetActive(true);
    for (std::size_t seat = 0; seat < 4; ++seat) {
      lists[seat]->push_back(round[seat]);
      SetText(row.Child(static_cast<int>(seat)), scoring::CellText(round[seat]));
    }
  }
  if (rounds.empty()) return;
  const auto [p, b1, b2, b3] = TotalsInTenths();
  ShowTotals(p, b1, b2, b3);
  CopyTotalsToTable();
}

void ScoreBoard::ScoreSeat(int seat, GameObject& row) {
  GameObject& cell = row.Child(seat);
  if (cell.Name() != std::string(names::CellPrefix) + std::to_string(seat + 1)) return;
  const auto [bid, won] = BidAndWon(seat);
  const std::array<std::vector<float>*, 4> lists{&PlayerScore, &Bot1Score, &Bot2Score, &Bot3Score};
  std::vector<float>& list = *lists[seat];
  list.push_back(cards::RoundScore(bid, won));
  SetText(cell, scoring::CellText(list.at(MatchesPlayed - 1)));
}

std::array<int, 2> ScoreBoard::BidAndWon(int seat) const {
  if (seat == 0) {
    const PlayerScript* human = parts.human.Get();
    return human ? std::array<int, 2>{human->BidMade, human->WinCount} : std::array<int, 2>{};
  }
  const BotAI* bot = parts.bots.at(static_cast<std::size_t>(seat - 1)).Get();
  return bot ? std::array<int, 2>{bot->BidMade, bot->WinCount} : std::array<int, 2>{};
}

void ScoreBoard::ShowTotals(int p, int b1, int b2, int b3) {
  GameObject& totals = *Scores.at(0);
  totals.SetActive(true);
  const std::array<int, 4> sums{p, b1, b2, b3};
  for (int seat = 0; seat < 4; ++seat) SetText(totals.Child(seat), scoring::TotalText(sums[seat]));
}

// The match's line in the records of its level, counted when the match itself is.
void ScoreBoard::CountLevel(bool won) {
  if (keep.Counts && !keep.Counts(prefs::MatchesWon)) return;
  PreferenceStore& store = *Device().prefs;
  const prefs::LevelRecordKeys keys = prefs::LevelRecord(prefs::StoredOpponents(store));
  prefs::AddOne(store, keys.played);
  if (won) prefs::AddOne(store, keys.won);
}

void ScoreBoard::DecideMatch(int p, int b1, int b2, int b3) {
  const std::array<int, 4> totals{p, b1, b2, b3};
  CountLevel(p >= b1 && p >= b2 && p >= b3);
  if (p >= b1 && p >= b2 && p >= b3) {
    Count(prefs::MatchesWon);
    ShowWinner(0);
    ShowResult(0, totals);
    return;
  }
  Count(prefs::MatchesLose);
  // Ties among the computer seats go to the lowest-numbered one.
  int winner = 3;
  if (b1 >= b3 && b1 >= b2) {
    winner = 1;
  } else if (b2 >= b3) {
    winner = 2;
  }
  ShowWinner(winner);
  ShowResult(winner, totals);
}

void ScoreBoard::ShowWinner(int seat) { Scores.at(0)->Child(seat).Child(0).SetActive(true); }

// "You won the match", or the winner's name and the player's place, where a
// tie with the player counts for the player as the match itself does.
void ScoreBoard::ShowResult(int winner, const std::array<int, 4>& totals) {
  GameObject* line = MatchResult.Get();
  auto* text = line ? line->GetComponent<Text>() : nullptr;
  if (!text) return;
  line->SetActive(true);
  const std::string hints = HintsUsed == 0 ? "" : HintsUsed == 1 ? " with 1 hint" : " with " + std::to_string(HintsUsed) + " hints";
  if (winner == 0) {
    text->text = "You won the match" + hints;
    return;
  }
  int place = 1;
  for (int seat = 1; seat < 4; ++seat) place += totals[seat] > totals[0] ? 1 : 0;
  const Text* name = static_cast<std::size_t>(winner) < SheetNames.size() ? SheetNames[winner].Get() : nullptr;
  const std::string who = name ? name->text : std::string(seats::BySeatNumber[winner]);
  static constexpr std::array<const char*, 5> Places{"", "1st", "2nd", "3rd", "4th"};
  text->text = who + " won; you came " + Places[place] + hints;
}

// ---- The sheet's view during the first round ----

void ScoreBoard::ShowScoreBoard() {
  if (MatchesPlayed != 0 || JustShowingScores || viewPending_ || !GameC) return;
  viewPending_ = true;
  if (TurnFlowHalts()) OpenMidRoundView();
}

// The turn flow can stand still only while the player holds the turn with
// nothing of the engine's pending: a computer seat's play, a hand-over or a
// trick's resolution would go on behind the sheet and then collide with the
// turn handed out when it closes.
bool ScoreBoard::TurnFlowHalts() const {
  const GameController* engine = GameC.Get();
  if (!engine || engine->ct != CardTurn::Player || engine->TurnValue != 1) return false;
  if (!engine->SetCompleted || engine->ActiveCards.size() >= 4) return false;
  // Not around the player's bid: the bidding panel would stay up under the
  // sheet, and a bid confirmed while the turn comes back would find no turn to
  // pass on. The view waits for the player's first card instead.
  if (!engine->BidSet || engine->SetBid) return false;
  for (const ObjectRef& card : engine->ActiveCards) {
    if (card && card->Parent() && card->Parent()->Name() == seats::Player) return false;
  }
  return true;
}

void ScoreBoard::OpenMidRoundView() {
  viewPending_ = false;
  st = StoredTurn::Player;
  GameC->HoldTurns();
  ScoreCardPanel->SetActive(true);
  JustShowingScores = true;
}

void ScoreBoard::OKbutton() {
  PlayButtonSound(0);
  CopyTotalsToTable();
  if (JustShowingScores) {
    if (st != StoredTurn::None && GameC) GameC->ChangeTurn(static_cast<int>(st) + 1);
    ScoreCardPanel->SetActive(false);
    JustShowingScores = false;
  } else if (MatchesPlayed == RoundsPerMatch) {
    GetScene().RequestReload();
  } else {
    if (GameController* engine = parts.engine.Get()) engine->SheetClosed();
    StartNextRound();
  }
  PlayButtonSound(1);
}

void ScoreBoard::CopyTotalsToTable() {
  const GameObject& totals = *Scores.at(0);
  for (std::size_t i = 0; i < ScreenScore.size(); ++i) {
    const auto* cell = totals.Child(static_cast<int>(i)).GetComponent<Text>();
    if (ScreenScore[i] && cell) ScreenScore[i]->text = cell->text;
  }
}

void ScoreBoard::StartNextRound() {
  GameController* engine = parts.engine.Get();
  LoadCards* dealer = parts.dealer.Get();
  PlayerScript* human = parts.human.Get();
  // Without the table no round can start; the sheet stays up rather than half a round.
  if (!engine || !dealer || !human || !engine->Object().ActiveInHierarchy()) return;
  // At a server's table the sheet stays up until the server has dealt.
  if (!engine->NextRoundDealt()) {
    StartSequence(WaitForTheDeal());
    return;
  }
  gc = &engine->Object();
  ScoreCardPanel->SetActive(false);
  dealer->SetEnabled(true);
  // A seat shows its display again when it bids, as in the first round: a
  // display left up would read as a bid of nought.
  for (const ObjectRef& label : Bids) {
    SetText(label->Child(0), "0");
    SetText(label->Child(1), "0");
    label->SetActive(false);
  }
  engine->CloneStart();
  human->ResetForRound();
  dealer->LoadCardsInScene();
  for (const Ref<BotAI>& bot : parts.bots) {
    if (BotAI* seat = bot.Get(); seat && seat->Object().ActiveInHierarchy()) seat->ResetForRound();
  }
  if (keep.RoundDealt) keep.RoundDealt();
}

Sequence ScoreBoard::WaitForTheDeal() {
  for (GameController* engine = parts.engine.Get(); engine && !engine->NextRoundDealt(); engine = parts.engine.Get()) {
    const auto frame = NextFrame();
    co_await frame;
  }
  StartNextRound();
}

void ScoreBoard::PlayButtonSound(std::size_t index) {
  if (UIScript* ui = parts.menu.Get()) ui->PlayButtonSound(static_cast<int>(index));
}

void ScoreBoard::PlayOnInterfaceSource(const SoundClip& clip) {
  const UIScript* ui = parts.menu.Get();
  if (SoundSource* source = ui ? ui->InterfaceSource() : nullptr) source->PlayClip(clip);
}

// ---- The match start ----

void ScoreBoard::PlaySP() {
  // A second press while the table is being switched on would start it twice.
  if (transitionRunning_) return;
  if (keep.MayStartFresh && !keep.MayStartFresh(GetScene().SelectedControl())) return;
  if (menu.DisableAllPanelsFirst) menu.DisableAllPanelsFirst();
  const GameObject* pressed = GetScene().SelectedControl();
  PlayModeName = pressed ? pressed->Name() : std::string();
  const bool multiplayer = PlayModeName != names::SinglePlayer;
  if (menu.SetMultiplayer) menu.SetMultiplayer(multiplayer);
  if (multiplayer && menu.AskServer) {
    Ref<ScoreBoard> self(this);
    menu.AskServer([self, mode = PlayModeName](bool answered) {
      // Another button may have been pressed while the server was asked.
      ScoreBoard* board = self.Get();
      if (board && !board->transitionRunning_ && board->PlayModeName == mode) board->ConnectionChecked(answered);
    });
    return;
  }
  ConnectionChecked(!multiplayer || Device().network->Reachable());
}

void ScoreBoard::ConnectionChecked(bool connected) {
  if (!connected) {
    if (auto* text = ErrorText->GetComponent<Text>()) text->SetEnabled(true);
    if (auto* anim = ErrorText->GetComponent<Animation>()) anim->PlayDefault();
    return;
  }
  if (prefs::StoredName(*Device().prefs).empty()) {
    UsernamePanel->SetActive(true);
    return;
  }
  StartMatch(true);
}

void ScoreBoard::StartSeatedMatch() {
  if (transitionRunning_) return;
  StartMatch(true);
}

void ScoreBoard::ResumeSP() {
  if (transitionRunning_ || !keep.Resume) return;
  if (menu.DisableAllPanelsFirst) menu.DisableAllPanelsFirst();
  const std::optional<std::string> mode = keep.Resume();
  if (!mode) return;
  PlayModeName = *mode;
  if (menu.SetMultiplayer) menu.SetMultiplayer(PlayModeName != names::SinglePlayer);
  StartMatch(false);
}

void ScoreBoard::StartSecondMode(const std::string& mode) {
  if (transitionRunning_) return;
  if (menu.DisableAllPanelsFirst) menu.DisableAllPanelsFirst();
  PlayModeName = mode;
  if (menu.SetMultiplayer) menu.SetMultiplayer(true);
  StartMatch(false);
}

void ScoreBoard::SetUserNameButton() {
  if (transitionRunning_) return;
  const auto* typed = UsernamePanel->Child(0).Child(0).GetComponent<Text>();
  // Spaces around a name would show as a blank or shifted label on the table.
  const std::string name = typed ? Trimmed(typed->text) : std::string();
  if (name.empty()) {
    SetNameMessage("Type your name first");
    return;
  }
  SetNameMessage("");
  Device().log->Write(name);
  Device().prefs->SetString(prefs::UserName, name);
  StartMatch(true);
}

void ScoreBoard::SetNameMessage(std::string_view message) {
  if (GameObject* line = NameMessage.Get()) SetText(*line, message);
}

// A match started afresh replaces any match that was saved.
void ScoreBoard::StartMatch(bool fresh) {
  if (fresh && !SeatedOnline() && menu.TakeStart && menu.TakeStart(PlayModeName)) return;
  if (fresh && keep.FreshMatch) keep.FreshMatch();
  PlayOnInterfaceSource(ExplosiveClip);
  StartSequence(SceneTransition());
}

Sequence ScoreBoard::SceneTransition() {
  transitionRunning_ = true;
  // A player the server has seated already has no players to wait for.
  if (PlayModeName == names::SinglePlayer || SeatedOnline()) {
    PlayTransitionClip(clips::FadeIn);
    co_await WaitSeconds(0.1);
  } else {
    if (menu.SeekSeat) menu.SeekSeat();
    PlayTransitionClip(clips::LoadingMultiplayer);
    co_await WaitSeconds(5.3);
  }
  // Never a table the server knows nothing of: the player stays in the menu.
  if (PlayModeName != names::SinglePlayer && menu.Seated && !SeatedOnline()) {
    PlayTransitionClip(clips::FadeOut);
    if (menu.NoSeat) menu.NoSeat();
    transitionRunning_ = false;
    co_return;
  }
  for (const ObjectRef& object : ActivationList) {
    if (object) object->SetActive(true);
  }
  if (Shown(parts.menuPage)) parts.menuPage->SetActive(false);
  PlayTransitionClip(clips::FadeOut);
  if (menu.SetNames) menu.SetNames();
  NameTheSeats();
  Device().log->Write(prefs::StoredName(*Device().prefs));
  transitionRunning_ = false;
}

bool ScoreBoard::SeatedOnline() const { return menu.Seated && menu.Seated(); }

void ScoreBoard::NameTheSeats() {
  if (!menu.SeatNames) return;
  const std::vector<std::string> names = menu.SeatNames();
  for (const std::vector<Ref<Text>>* labels : {&SheetNames, &ScreenNames}) {
    for (std::size_t seat = 0; seat < labels->size() && seat < names.size(); ++seat) {
      if (Text* label = (*labels)[seat].Get()) label->text = names[seat];
    }
  }
}

void ScoreBoard::PlayTransitionClip(std::string_view clip) {
  if (auto* anim = TransImg ? TransImg->GetComponent<Animation>() : nullptr) anim->Play(clip);
}

}  // namespace tt
