// SPDX-License-Identifier: MIT
#include "app/OnlineRunner.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "app/HeadlessRun.h"
#include "app/OnlineRecorder.h"
#include "app/OnlineTicket.h"
#include "online/BeastLink.h"
#include "online/OnlineSession.h"
#include "platform/devices/SeededRandom.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/store/FilePreferenceStore.h"
#include "policies/Level.h"
#include "policies/RandomPolicy.h"
#include "prefs/Preferences.h"
#include "round/TableModel.h"

namespace tt {

namespace {

using Clock = std::chrono::steady_clock;

class NoLog : public DiagnosticLog {
 public:
  void Write(std::string_view) override {}
};

// Counted as the score sheet counts a match: a round is won while this seat's
// running total is at least every other's, and so is the match.
void CountRecord(PreferenceStore& store, const std::vector<std::array<int, 4>>& totals) {
  // After the loop this holds the last round's standing, which is the match's result. Leading
  // after the first round but not after the second, in a match of two, counts one round won, one
  // lost and the match lost. With no totals the match counts as lost.
  bool leads = false;
  for (const std::array<int, 4>& t : totals) {
    leads = t[0] >= t[1] && t[0] >= t[2] && t[0] >= t[3];
    prefs::AddOne(store, leads ? prefs::RoundsWon : prefs::RoundsLose);
  }
  const prefs::LevelRecordKeys level = prefs::LevelRecord(prefs::StoredOpponents(store));
  prefs::AddOne(store, level.played);
  if (leads) prefs::AddOne(store, level.won);
  prefs::AddOne(store, leads ? prefs::MatchesWon : prefs::MatchesLose);
}

void StoreInRecord(const PreferenceStore& store, MatchRecord& record) {
  const std::array<std::string_view, 5> keys{prefs::LastMatchPlayer, prefs::RoundsWon, prefs::RoundsLose,
                                             prefs::MatchesWon, prefs::MatchesLose};
  for (std::size_t i = 0; i < keys.size(); ++i) record.store[i] = prefs::Counter(store, keys[i]);
}

std::unique_ptr<online::ServerLink> MakeLink(const OnlineRunOptions& options) {
  if (options.makeLink) return options.makeLink();
  return std::make_unique<online::BeastLink>();
}

// One match, from taking a seat to the last round's score.
class OnlineMatch {
 public:
  // The options, the store and the random generator are held by reference and must outlive the
  // match. The session is the match's own, so each match opens a new link.
  OnlineMatch(const OnlineRunOptions& options, PreferenceStore& store, SeededRandom& random)
      : options_(options), store_(store), random_(random), session_(MakeLink(options)) {}

  // The record, or why there is none.
  std::optional<MatchRecord> Play(std::string& why) {
    // Connects, then either asks for the kept seat back or asks for a new one. The loop then
    // alternates Poll, which lets the session work, with Step, which uses what came in, until the
    // recorder has seen the match end.
    session_.Connect(options_.server);
    if (const std::optional<online::SeatTicket> kept = StoredTicket(store_)) {
      session_.Resume(*kept);
    } else {
      Quick();
    }
    Clock::time_point lastNews = Clock::now();
    while (!recorder_ || !recorder_->MatchDone()) {
      session_.Poll();
      if (Step()) lastNews = Clock::now();
      // An error ends the match only when no seat is held. With a ticket the loop goes on, and the
      // stall limit decides; a refused ticket is left to the next Step, which asks for a new seat.
      if (!session_.Error().empty() && !session_.Ticket() && !session_.TicketRefused()) {
        why = "the server at " + options_.server + ": " + session_.Error();
        return std::nullopt;
      }
      // Only updates and a refused ticket restart this clock; a ticket alone or a refused move
      // does not. The clock is steady, so setting the system's time cannot cut the wait short or
      // stretch it.
      if (Clock::now() - lastNews > std::chrono::seconds(options_.stallSeconds)) {
        why = "nothing came from the server at " + options_.server + " for " + std::to_string(options_.stallSeconds) + " seconds";
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Dropped before the next match starts, which would otherwise ask for this finished seat
    // again.
    ClearTicket(store_);
    CountRecord(store_, recorder_->Totals());
    MatchRecord record = recorder_->Record();
    if (options_.level && *options_.level != 1) record.level = std::string(policies::LevelKey(static_cast<policies::Level>(*options_.level)));
    // Comes after CountRecord, so the counters in the record include this match.
    StoreInRecord(store_, record);
    return record;
  }

 private:
  void Quick() {
    const std::string name = prefs::StoredName(store_);
    session_.Quick(name.empty() ? "Player" : name, online::LevelName(prefs::StoredOpponents(store_)));
  }

  // True when something came in.
  bool Step() {
    bool news = false;
    // The stored copy is cleared before a new seat is asked for, so a stop before the new ticket
    // arrives does not leave the refused one for the next start.
    if (session_.TicketRefused()) {
      ClearTicket(store_);
      Quick();
      news = true;
    }
    if (const std::optional<online::SeatTicket> ticket = session_.Ticket()) {
      KeepTicket(store_, *ticket);
      // Made from the ticket because the recorder needs this seat's number to turn the table. It
      // comes before the updates are taken, so events arriving in the same step as the ticket are
      // recorded.
      if (!recorder_) recorder_.emplace(ticket->room, ticket->seat);
    }
    while (std::optional<online::OnlineUpdate> update = session_.TakeUpdate()) {
      news = true;
      if (recorder_) recorder_->Take(*update);
      Act(update->view);
    }
    if (const std::string refused = session_.TakeRefusal(); !refused.empty() && options_.log) {
      options_.log->Write("The server refused a move: " + refused);
    }
    return news;
  }

  // One move for each turn the server offers; a second view of the same turn
  // (the server's reminder) is not a second turn.
  void Act(const model::SeatView& view) {
    // Ready is sent once a round, however many views show the round as scored. Rounds count from
    // 1, so the starting 0 matches none.
    if (view.phase == model::Phase::RoundScored && readyFor_ != view.round) {
      readyFor_ = view.round;
      session_.Ready();
    }
    // Gives each turn its own number: in round 2, with 3 tricks played and 1 card on the table,
    // 2000 + 30 + 1 = 2031. The 500 parts a bid from the first play of the same round, 2500 from
    // 2000, when no trick or card tells them apart.
    const int turn = view.round * 1000 + view.tricksPlayed * 10 + view.trick.count + (view.legal.bidding ? 500 : 0);
    // The turn is marked as used only after these tests, so a view that offers no moves yet does
    // not use it up.
    if (!view.MyTurn() || view.legal.Size() == 0 || turn == lastTurn_) return;
    lastTurn_ = turn;
    DeviceRandom draws(random_);
    const model::Move move = policy_.Choose(view, draws);
    if (move.kind == model::Move::Kind::Bid) {
      session_.Bid(move.bid);
    } else {
      session_.Play(move.card);
    }
  }

  const OnlineRunOptions& options_;
  PreferenceStore& store_;
  SeededRandom& random_;
  online::OnlineSession session_;
  policies::RandomPolicy policy_;
  std::optional<OnlineRecorder> recorder_;
  int lastTurn_ = -1;
  int readyFor_ = 0;
};

// Null means either that no record was asked for or that the file would not open; the caller tells
// them apart by recordPath. The file belongs to the caller and must outlive the returned pointer.
// An existing file is emptied, and "-" writes to standard output.
std::ostream* OpenRecord(const OnlineRunOptions& options, std::ofstream& file) {
  if (!options.recordPath) return nullptr;
  if (*options.recordPath == "-") return &std::cout;
  file.open(*options.recordPath, std::ios::out | std::ios::trunc);
  return file ? &file : nullptr;
}

}  // namespace

int RunOnlineMatches(const OnlineRunOptions& options, std::ostream& err) {
  NoLog silent;
  DiagnosticLog& log = options.log ? *options.log : silent;
  std::unique_ptr<PreferenceStore> store;
  if (options.prefsPath) {
    store = std::make_unique<FilePreferenceStore>(*options.prefsPath, log);
  } else {
    store = std::make_unique<MemoryPreferenceStore>();
  }
  prefs::ApplyRecordDefaults(*store);
  // Set after the defaults, so the level asked for has the last word. Quick and CountRecord both
  // read it back from the store.
  if (options.level) store->SetInt(prefs::Opponents, *options.level);
  std::ofstream file;
  std::ostream* record = OpenRecord(options, file);
  if (options.recordPath && !record) {
    err << "tricktable: cannot write the record to " << *options.recordPath << ": " << std::strerror(errno) << "\n";
    return RunBadArguments;
  }
  SeededRandom random(options.seed);
  // Printed even when no seed was given, so that the same draws can be asked for again.
  err << "tricktable: seed " << random.Seed() << "\n";
  for (int m = 1; m <= options.matches; ++m) {
    std::string why;
    // The store and the generator are shared by all the matches: counters add up, and each match
    // draws on from where the last one stopped.
    OnlineMatch match(options, *store, random);
    std::optional<MatchRecord> played = match.Play(why);
    if (!played) {
      err << "tricktable: match " << m << " stopped: " << why << "\n";
      return RunStalled;
    }
    played->match = m;
    err << played->Summary() << "\n";
    // Flushed line by line, so the matches already finished are written out even if a later one
    // stalls.
    if (record) *record << played->Json() << "\n" << std::flush;
  }
  // A failed write leaves the stream in its failed state, so one test after the last match finds a
  // failure in any of them.
  if (record && !*record) {
    err << "tricktable: the record could not be written\n";
    return RunUnrecorded;
  }
  return 0;
}

}  // namespace tt
