// SPDX-License-Identifier: MIT
#include "menus/Announcer.h"

#include <array>

#include "model/CardCode.h"
#include "names/SeatNames.h"
#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"

namespace tt {

namespace {

// Speaks the game by comparing the model's state in each frame with the copy kept from the frame
// before. OnFrame passes a changed state to Compare, which puts the differences into sentences in
// playing order, and Say decides whether they are heard. The first state seen is only stored, so
// what had already happened is not read out. The hint line is followed separately, by its text.
std::string RankWords(std::string_view rank) {
  if (rank == "A") return "ace";
  if (rank == "K") return "king";
  if (rank == "Q") return "queen";
  if (rank == "J") return "jack";
  return std::string(rank);
}

std::string SuitWords(char suit) {
  switch (suit) {
    case 'S': return "spades";
    case 'H': return "hearts";
    case 'C': return "clubs";
    default: return "diamonds";
  }
}

// The player when at least every other total, else the first of the best.
int MatchWinner(const model::MatchState& state) {
  std::array<int, model::Seats> totals{};
  for (const auto& round : state.scores) {
    for (std::size_t seat = 0; seat < totals.size(); ++seat) totals[seat] += round[seat];
  }
  int best = 0;
  for (int seat = 1; seat < model::Seats; ++seat) {
    // Totals are whole tenths, so ties are exact, and a tie keeps the lower seat: 120, 145, 145,
    // 90 gives seat 1.
    if (totals[static_cast<std::size_t>(seat)] > totals[static_cast<std::size_t>(best)]) best = seat;
  }
  return best;
}

}  // namespace

// The last character is the suit and all before it the rank, so "10H" becomes "the 10 of hearts".
// A name too short to hold both is returned as it is.
std::string Announcer::CardWords(std::string_view card) {
  if (card.size() < 2) return std::string(card);
  return "the " + RankWords(card.substr(0, card.size() - 1)) + " of " + SuitWords(card.back());
}

// The sign is taken off first, as the whole part of -5 is 0 and would lose it: -5 reads "minus
// 0.5", -40 "minus 4" and 83 "8.3".
std::string Announcer::TenthsWords(int tenths) {
  const int whole = (tenths < 0 ? -tenths : tenths) / 10, tenth = (tenths < 0 ? -tenths : tenths) % 10;
  return (tenths < 0 ? "minus " : "") + std::to_string(whole) + (tenth ? "." + std::to_string(tenth) : "");
}

std::string Announcer::Name(int seat) const {
  if (seat == model::HumanSeat) return "You";
  const auto index = static_cast<std::size_t>(seat);
  // The label on the table comes first; the fixed seat name stands in when the label is gone or
  // empty.
  const Text* label = index < SeatNames.size() ? SeatNames[index].Get() : nullptr;
  if (label && !label->text.empty()) return label->text;
  return index < seats::BySeatNumber.size() ? std::string(seats::BySeatNumber[index]) : std::string();
}

std::string Announcer::Subject(int seat, std::string_view verb) const {
  return Name(seat) + " " + std::string(verb) + (seat == model::HumanSeat ? "" : "s");
}

void Announcer::Say(const std::string& sentence) {
  Speaker* speaker = Device().speech;
  if (!speaker) return;
  // The switch silences only a speaker that follows the setting; another one speaks whatever the
  // switch says.
  if (speaker->FollowsSetting() && !prefs::SwitchOn(*Device().prefs, prefs::Speech)) return;
  speaker->Say(sentence);
}

void Announcer::OnFrame() {
  const GameController* controller = engine.Get();
  if (!controller) return;
  const model::MatchState& now = controller->Model().state();
  if (seen_ && !(now == last_)) Compare(now);
  seen_ = true;
  // Stored even when Say kept silent, so switching speech on later does not bring out old events.
  last_ = now;
  SayHint();
}

// What changed since the frame before, in the order it happened.
void Announcer::Compare(const model::MatchState& now) {
  if (now.phase == model::Phase::Bidding && last_.phase != model::Phase::Bidding) {
    Say("Round " + std::to_string(now.round) + ": the cards are dealt. " + Subject(now.roundLeader, "bid") +
        " first.");
  }
  for (int seat = 0; seat < model::Seats; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    // A bid of 0 means none made yet, so a seat is announced only on the step from 0 to its bid.
    if (now.bids[s] != 0 && last_.bids[s] == 0) Say(Subject(seat, "bid") + " " + std::to_string(now.bids[s]) + ".");
  }
  SayPlays(now);
  if (now.tricksPlayed > last_.tricksPlayed && now.lastTrick.Full()) {
    Say(Subject(now.lastTrick.winner, "take") + " the trick.");
  }
  if (now.roundsScored != last_.roundsScored) SayScores(now);
  if (now.phase == model::Phase::MatchOver && last_.phase != model::Phase::MatchOver) {
    Say(Subject(MatchWinner(now), "win") + " the match.");
  }
  // The turn comes last, so the player hears what was played before being asked to act.
  if (now.toAct != last_.toAct || now.phase != last_.phase) SayTurn(now);
}

// The cards that came on the table since the frame before: the rest of the
// trick just gathered, if one was, then the trick in hand.
void Announcer::SayPlays(const model::MatchState& now) {
  const auto sayFrom = [this](const model::Trick& trick, int from) {
    for (int i = from; i < trick.count; ++i) {
      const model::Play& play = trick.plays[static_cast<std::size_t>(i)];
      Say(Subject(play.seat, "play") + " " + CardWords(model::CardName(play.card)) + ".");
    }
  };
  const bool gathered = now.tricksPlayed > last_.tricksPlayed;
  // Cards already on the table a frame ago have been said: if there were 2, the gathered trick is
  // read from its third card.
  if (gathered) sayFrom(now.lastTrick, last_.trick.count);
  // After a gather, or when fewer cards lie there than before, the trick in hand is a new one and
  // is read from its first card.
  const bool continued = !gathered && now.trick.count >= last_.trick.count;
  sayFrom(now.trick, continued ? last_.trick.count : 0);
}

void Announcer::SayTurn(const model::MatchState& now) {
  if (now.toAct != model::HumanSeat) return;
  const GameController* controller = engine.Get();
  if (now.phase == model::Phase::Bidding) {
    Say("Your bid.");
    return;
  }
  if (now.phase != model::Phase::Playing || !controller) return;
  const model::SeatView view = controller->ViewFor(1);
  std::string cards;
  for (const model::CardCode card : view.legal) {
    cards += (cards.empty() ? "" : ", ") + CardWords(model::CardName(card));
  }
  Say("Your turn. You may play " + cards + ".");
}

void Announcer::SayScores(const model::MatchState& now) {
  // With no round scored the index wraps round to a huge value, and the bounds check below ends
  // the call; a count set back to 0 thus says nothing.
  const auto round = static_cast<std::size_t>(now.roundsScored - 1);
  if (round >= now.scores.size()) return;
  std::string line = "Round " + std::to_string(round + 1) + " scored:";
  for (int seat = 0; seat < model::Seats; ++seat) {
    line += (seat ? ", " : " ") + Name(seat) + " " + TenthsWords(now.scores[round][static_cast<std::size_t>(seat)]);
  }
  Say(line + ".");
}

void Announcer::SayHint() {
  const GameObject* line = Hint.Get();
  // A hidden or missing hint counts as empty text. That clears hintSaid_, so the same hint is
  // spoken again when it reappears, but only once while it stays up.
  const auto* text = line && line->ActiveInHierarchy() ? line->GetComponent<Text>() : nullptr;
  const std::string now = text ? text->text : std::string();
  if (!now.empty() && now != hintSaid_) Say(now + ".");
  hintSaid_ = now;
}

}  // namespace tt
