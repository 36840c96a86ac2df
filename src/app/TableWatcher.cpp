// SPDX-License-Identifier: MIT
#include "app/TableWatcher.h"

#include <algorithm>
#include <sstream>

#include "app/RecordLine.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/store/LineText.h"
#include "platform/ui/Text.h"
#include "policies/Level.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

// The sheet is final at this count: WatchSheet then reads the winner and the stored counters, and
// Resolve takes a vanished board as the end of the match.
constexpr int RoundsPerMatch = 5;
// The order matters: store[i] of a MatchRecord belongs to key i here, both when it is filled and
// when it is written.
constexpr std::array<std::string_view, 5> StoreKeys{prefs::LastMatchPlayer, prefs::RoundsWon, prefs::RoundsLose,
                                                    prefs::MatchesWon, prefs::MatchesLose};

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char* const hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[(c >> 4) & 0xf];
      out += hex[c & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Pieces are appended one by one rather than joined with "literal" + string:
// g++ 12 at -O3 warns wrongly (-Wrestrict) about that form.

// {"Player":v0,"Bot1":v1,...} with each value written by the given function.
template <class Values, class Write>
std::string BySeat(const Values& values, Write write) {
  std::string out = "{";
  for (std::size_t seat = 0; seat < 4; ++seat) {
    if (seat) out += ",";
    out += Quoted(seats::BySeatNumber[seat]) + ":" + write(values[seat]);
  }
  return out + "}";
}

std::string NameList(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ',';
    out += Quoted(names[i]);
  }
  return out + "]";
}

// Each play is written as a pair, the seat first and then the card, as WatchTable stores it.
std::string TrickJson(const TrickRecord& trick) {
  std::string out = "{\"leader\":" + Quoted(trick.leader) + ",\"plays\":[";
  for (std::size_t i = 0; i < trick.plays.size(); ++i) {
    out += i ? ",[" : "[";
    out += Quoted(trick.plays[i].first);
    out += ',';
    out += Quoted(trick.plays[i].second);
    out += ']';
  }
  return out + "],\"winner\":" + Quoted(trick.winner) + "}";
}

std::string RoundJson(const RoundRecord& round) {
  const auto number = [](int v) { return std::to_string(v); };
  // The round's leader is whoever led its first trick, and an empty string while no trick has
  // begun.
  std::string out = "{\"round\":" + std::to_string(round.round) + ",\"leader\":" +
                    Quoted(round.tricks.empty() ? "" : round.tricks.front().leader);
  out += ",\"hands\":" + BySeat(round.hands, NameList);
  out += ",\"bids\":" + BySeat(round.bids, number);
  out += ",\"tricks\":[";
  for (std::size_t i = 0; i < round.tricks.size(); ++i) {
    if (i) out += ',';
    out += TrickJson(round.tricks[i]);
  }
  out += "],\"won\":" + BySeat(round.won, number);
  // Cells and totals are text copied from the score sheet, so they are quoted, unlike the bids and
  // tricks won.
  out += ",\"cells\":" + BySeat(round.cells, Quoted);
  out += ",\"totals\":" + BySeat(round.totals, Quoted);
  return out + "}";
}

std::string TextOf(const GameObject& object) {
  const auto* text = object.GetComponent<Text>();
  return text ? text->text : std::string();
}

}  // namespace

// The level and online parts are left out when unset: an empty level, which WatchSheet leaves for
// Normal, or a negative online seat.
std::string MatchRecord::Json() const {
  std::string out = "{\"match\":" + std::to_string(match) + ",\"rounds\":[";
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    if (i) out += ',';
    out += RoundJson(rounds[i]);
  }
  out += "],\"winner\":" + Quoted(winner);
  if (!level.empty()) out += ",\"level\":" + Quoted(level);
  if (online.seat >= 0) {
    out += ",\"online\":{\"room\":" + Quoted(online.room) + ",\"seat\":" + std::to_string(online.seat);
    out += ",\"firstLeader\":" + std::to_string(online.firstLeader) + "}";
  }
  out += ",\"store\":{";
  for (std::size_t i = 0; i < StoreKeys.size(); ++i) {
    if (i) out += ',';
    out += Quoted(StoreKeys[i]);
    out += ':';
    out += std::to_string(store[i]);
  }
  return out + "}}";
}

std::string MatchRecord::Summary() const {
  std::ostringstream line;
  line << "match " << match << ": winner " << winner << ", totals";
  if (!rounds.empty()) {
    for (std::size_t seat = 0; seat < 4; ++seat) {
      // The totals on the sheet run on from round to round, so the last round's are those of the
      // match.
      line << " " << seats::BySeatNumber[seat] << " " << rounds.back().totals[seat];
    }
  }
  line << ", " << frames << " frames";
  return line.str();
}

TableWatcher::TableWatcher(Scene& scene) : scene_(scene) {}

// Hands and table are looked at before the sheet, because WatchSheet moves roundsScored_ on, and
// from then Current() opens the next round's record. A trick gathered in the same frame as the
// scoring must be closed before that.
void TableWatcher::AfterFrame() {
  if (firstFrame_ == 0) firstFrame_ = scene_.FrameCount();
  const Found found = Resolve();
  // Once the match is done nothing more is recorded until TakeMatch clears the flag.
  if (done_ || !found.board) return;
  if (found.engine && found.human) {
    WatchHands(found);
    WatchTable(found);
  }
  WatchSheet(found);
}

// Handles found earlier are kept, and a part is searched for by name only while its handle is
// empty, as before the table is built or after a reload.
TableWatcher::Found TableWatcher::Resolve() {
  Found found;
  found.board = board_.Get();
  if (!found.board) {
    // The board going away means the end only if all five rounds were scored; otherwise the new
    // board is simply picked up.
    if (roundsScored_ == RoundsPerMatch) {
      done_ = true;  // the scene has been reloaded after the match
      match_.frames = scene_.FrameCount() - firstFrame_;
      Progress();
    }
    if (GameObject* manager = scene_.Find(names::GameManager)) {
      board_ = found.board = manager->GetComponent<ScoreBoard>();
    }
  }
  found.engine = engine_.Get();
  if (!found.engine) {
    if (GameObject* o = scene_.Find(names::SceneManager)) engine_ = found.engine = o->GetComponent<GameController>();
  }
  found.human = human_.Get();
  if (!found.human) {
    if (GameObject* seat = scene_.Find(seats::Player)) human_ = found.human = seat->GetComponent<PlayerScript>();
  }
  for (std::size_t i = 0; i < bots_.size(); ++i) {
    found.bots[i] = bots_[i].Get();
    if (found.bots[i]) continue;
    if (GameObject* seat = scene_.Find(seats::BySeatNumber[i + 1])) {
      bots_[i] = found.bots[i] = seat->GetComponent<BotAI>();
    }
  }
  return found;
}

// Opens a record on first need: with 2 rounds scored and 2 records held, a third is added and
// numbered 3. Later calls in that round return the same one.
RoundRecord& TableWatcher::Current() {
  if (static_cast<int>(match_.rounds.size()) <= roundsScored_) {
    match_.rounds.emplace_back();
    match_.rounds.back().round = roundsScored_ + 1;
  }
  return match_.rounds.back();
}

// Takes the dealt hands once a round, in a frame where all four seats hold 13 cards. The deal must
// be complete and no card played yet, since the first card played breaks the count.
void TableWatcher::WatchHands(const Found& found) {
  if (handsTaken_ || found.human->CardsInDeck.size() != 13) return;
  for (const BotAI* bot : found.bots) {
    if (!bot || bot->CardsInDeck.size() != 13) return;
  }
  RoundRecord& round = Current();
  for (std::size_t seat = 0; seat < 4; ++seat) {
    const auto& hand = seat == 0 ? found.human->CardsInDeck : found.bots[seat - 1]->CardsInDeck;
    round.hands[seat].clear();
    // A dead handle is noted as "?" so that the hand still lists 13 entries.
    for (const ObjectRef& card : hand) round.hands[seat].push_back(card ? card->Name() : "?");
  }
  handsTaken_ = true;
  Progress();
}

void TableWatcher::WatchTable(const Found& found) {
  const std::vector<ObjectRef>& table = found.engine->ActiveCards;
  // Fewer cards than already seen means the trick was gathered. Its winner is the seat whose win
  // count has risen since the trick's first card.
  if (table.size() < cardsSeen_) {
    TrickRecord& trick = Current().tricks.back();
    for (int seat = 0; seat < 4; ++seat) {
      if (WinCount(found, seat) > winsAtTrickStart_[seat]) trick.winner = seats::BySeatNumber[seat];
    }
    // Starting again from zero lets the loop below record, in this same frame, a card already led
    // to the next trick.
    cardsSeen_ = 0;
    Progress();
  }
  // Catches up on every card since the last frame, so two cards laid in one frame are both
  // recorded in order.
  for (; cardsSeen_ < table.size(); ++cardsSeen_) {
    const GameObject* card = table[cardsSeen_].Get();
    // A card on the table is credited to the object it hangs from, whose name is taken as the
    // seat's.
    const GameObject* seat = card ? card->Parent() : nullptr;
    const std::string seatName = seat ? seat->Name() : "?";
    RoundRecord& round = Current();
    if (cardsSeen_ == 0) {
      round.tricks.push_back({seatName, {}, ""});
      // Taken at the first card, before the trick can be won, as the mark that the gathering is
      // measured against.
      for (int s = 0; s < 4; ++s) winsAtTrickStart_[s] = WinCount(found, s);
    }
    round.tricks.back().plays.emplace_back(seatName, card ? card->Name() : "?");
    Progress();
  }
}

void TableWatcher::WatchSheet(const Found& found) {
  const int scored = found.board->MatchesPlayed;
  // The board's count passes ours once a round, so the sheet is read a single time for each.
  if (scored <= roundsScored_) return;
  RoundRecord& round = Current();
  // Entry 0 of Scores is the row of totals and entry n the row of round n; children 0 to 3 of a
  // row are the seats.
  const GameObject& row = *found.board->Scores.at(scored);
  const GameObject& totals = *found.board->Scores.at(0);
  for (int seat = 0; seat < 4; ++seat) {
    round.bids[seat] = BidOf(found, seat);
    round.won[seat] = WinCount(found, seat);
    round.cells[seat] = TextOf(row.Child(seat));
    round.totals[seat] = TextOf(totals.Child(seat));
    // The winner is read from the sheet, not worked out: it is the seat whose total has its first
    // child switched on. Should several be on, the last seat stands.
    if (scored == RoundsPerMatch && totals.Child(seat).Child(0).ActiveSelf()) {
      match_.winner = seats::BySeatNumber[seat];
    }
  }
  if (scored == RoundsPerMatch) {
    for (std::size_t i = 0; i < StoreKeys.size(); ++i) match_.store[i] = prefs::Counter(*scene_.Device().prefs, StoreKeys[i]);
    const auto level = static_cast<policies::Level>(prefs::StoredOpponents(*scene_.Device().prefs));
    if (level != policies::Level::Normal) match_.level = std::string(policies::LevelKey(level));
  }
  // Comes after the record is filled, because Current() picks the round by this count. Clearing
  // handsTaken_ lets the next deal be recorded.
  roundsScored_ = scored;
  handsTaken_ = false;
  Progress();
}

// Seat 0 is the human and seats 1 to 3 are bots 0 to 2. An absent component counts as 0.
int TableWatcher::WinCount(const Found& found, int seat) {
  if (seat == 0) return found.human ? found.human->WinCount : 0;
  const BotAI* bot = found.bots[static_cast<std::size_t>(seat - 1)];
  return bot ? bot->WinCount : 0;
}

int TableWatcher::BidOf(const Found& found, int seat) {
  if (seat == 0) return found.human ? found.human->BidMade : 0;
  const BotAI* bot = found.bots[static_cast<std::size_t>(seat - 1)];
  return bot ? bot->BidMade : 0;
}

// Hands over the finished record under the next match number and resets the watcher for another
// match. The wins at the trick's start need no reset, as the next first card overwrites them.
MatchRecord TableWatcher::TakeMatch() {
  MatchRecord finished = std::move(match_);
  finished.match = matchNumber_++;
  match_ = {};
  roundsScored_ = 0;
  handsTaken_ = false;
  cardsSeen_ = 0;
  done_ = false;
  firstFrame_ = scene_.FrameCount();
  return finished;
}

// The match under way, with the round counted so far and whether its hands are taken.
std::string TableWatcher::State() const {
  // The number is put on a copy, since match_ itself goes without one until TakeMatch.
  MatchRecord so = match_;
  so.match = matchNumber_;
  return std::to_string(roundsScored_) + (handsTaken_ ? " 1 " : " 0 ") + RecordLine(so);
}

// Reads what State() writes. Everything is parsed and checked before the first member is set, so a
// refused state leaves the watcher as it was.
bool TableWatcher::Restore(std::string_view state) {
  const std::size_t first = state.find(' ');
  // In "2 1 ..." the first space is at 1, the flag at 2 and the record starts at 4. The length
  // test keeps that last substr within the text, where it would otherwise throw.
  if (first == std::string_view::npos || state.size() < first + 3) return false;
  const std::optional<int> scored = linetext::ParseNumber<int>(state.substr(0, first));
  const std::string_view taken = state.substr(first + 1, 1);
  std::optional<MatchRecord> match = ReadRecordLine(state.substr(first + 3));
  if (!scored || !match || (taken != "0" && taken != "1") || match->match < 1) return false;
  matchNumber_ = match->match;
  roundsScored_ = *scored;
  handsTaken_ = taken == "1";
  match_ = std::move(*match);
  match_.match = 0;
  // Cards on the table are counted afresh, so the next one seen opens a new trick in the record.
  cardsSeen_ = 0;
  return true;
}

// Tells whether this record and a saved match stand at the same point, so that watching can go on
// from the save.
bool TableWatcher::Fits(const saves::SavedMatch& save) const {
  const auto& rounds = match_.rounds;
  const model::MatchState& match = save.match.state();
  if (roundsScored_ != match.round - 1) return false;
  // One record for each scored round, plus the current one once its hands are taken: 2 scored and
  // hands taken makes 3.
  if (rounds.size() != static_cast<std::size_t>(roundsScored_) + (handsTaken_ ? 1 : 0)) return false;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    if (rounds[i].round != static_cast<int>(i) + 1) return false;
  }
  // Without the hands on record, only a save from before the round's first trick can be followed
  // in full.
  if (!handsTaken_) return match.tricksPlayed == 0;
  const std::vector<TrickRecord>& tricks = rounds.back().tricks;
  if (tricks.size() != match.tricksPlayed) return false;
  // A trick broken off midway, with fewer than four plays or no winner, makes the record unfit.
  return std::all_of(tricks.begin(), tricks.end(),
                     [](const TrickRecord& t) { return t.plays.size() == 4 && !t.winner.empty(); });
}

}  // namespace tt
