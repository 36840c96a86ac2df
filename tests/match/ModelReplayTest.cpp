// SPDX-License-Identifier: MIT
// Every match the headless runner records replays through the model, move by
// move: the same deal from the same draws of the game's generator, the same
// legal moves at every turn, every computer seat's bid and card what the
// classic policy chooses on its view, the human's what the random policy
// chooses with the auto-player's generator, and the same trick winners,
// scores, totals, match winner and stored record.
//
// The runs are the records fixture's: the test plays them in process as the
// runner does, checks that their records are the fixture's byte for byte,
// and watches what the record does not hold (the generator's draws, the
// computer seats' ranges in the log, the human's playable cards on screen).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplaySession.h"
#include "app/GameScene.h"
#include "app/ResumeKeeper.h"
#include "match/Json.h"
#include "model/Generator.h"
#include "model/Match.h"
#include "model/SeatView.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/TempDirectory.h"
#include "platform/backend/Application.h"
#include "platform/fakes/RecordingDevices.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/TouchArea.h"
#include "policies/ClassicPolicy.h"
#include "policies/RandomPolicy.h"
#include "round/GameController.h"
#include "scores/ScoreText.h"
#include "seats/PlayerScript.h"
#include "services/HouseAdService.h"
#include "support/RecordsFixture.h"

namespace tt {
namespace {

// The auto-player's generator is drawn from the run's seed with this salt.
constexpr std::uint64_t kPlayerSeedSalt = 0x9e3779b97f4a7c15ull;

struct TableRun {
  std::string records;
  std::vector<RecordingRandom::Call> draws;
  std::vector<std::string> log;
  // The human's playable cards at each of its card turns, as the screen lets them be touched.
  std::vector<std::vector<std::string>> humanTurns;
};

// Watches the human's turns from outside, as the recorder does.
class HumanTurns {
 public:
  explicit HumanTurns(Scene& scene) : scene_(scene) {}

  void AfterFrame(std::vector<std::vector<std::string>>& turns) {
    if (!engine_.Get()) {
      if (GameObject* o = scene_.Find(names::SceneManager)) engine_ = o->GetComponent<GameController>();
    }
    if (!human_.Get()) {
      if (GameObject* o = scene_.Find(seats::Player)) human_ = o->GetComponent<PlayerScript>();
    }
    const GameController* engine = engine_.Get();
    const PlayerScript* human = human_.Get();
    // The bid turn ends with ct still the human's: only a turn handed over after the bid counts.
    const bool playersTurn = engine && human && engine->ct == CardTurn::Player;
    if (playersTurn && !wasPlayersTurn_ && engine->BidSet) {
      std::vector<std::string> playable;
      for (const ObjectRef& card : human->CardsInDeck) {
        const auto* area = card ? card->GetComponent<TouchArea>() : nullptr;
        if (area && area->Enabled()) playable.push_back(card->Name());
      }
      turns.push_back(playable);
    }
    wasPlayersTurn_ = playersTurn;
  }

 private:
  Scene& scene_;
  Ref<GameController> engine_;
  Ref<PlayerScript> human_;
  bool wasPlayersTurn_ = false;
};

// The headless runner's run, in process: the same devices, scene, session and loop.
TableRun PlayInProcess(std::uint64_t seed, ScreenSize screen) {
  RecordingDevices devices;
  devices.random = RecordingRandom(seed);
  HeadlessBackend backend(60, screen);
  HouseAdService ads([&backend] { return backend.NowMicros(); });
  Services services = devices.All();
  services.ads = &ads;
  ResumeKeeper keeper(nullptr);
  Application app(backend, services, GameSceneKeptBy(keeper));
  std::ostringstream summaries;
  std::ostringstream records;
  AutoplaySession session(app.GetScene(), backend, seed, test::kFixtureMatchesPerSeed, summaries, &records);
  session.KeepWith(keeper);
  HumanTurns watch(app.GetScene());
  TableRun run;
  while (session.Current() == AutoplaySession::State::Playing) {
    session.BeforeFrame();
    app.RunFrame();
    watch.AfterFrame(run.humanTurns);
    session.AfterFrame();
  }
  run.records = records.str();
  run.draws = devices.random.Calls();
  run.log = devices.log.Lines();
  return run;
}

// The game's draws, handed out in the order they were made: a draw the model
// asks for that the game did not make next fails the test.
class GameDraws final : public model::Random {
 public:
  explicit GameDraws(const std::vector<RecordingRandom::Call>& calls) : calls_(calls) {}

  int Range(int minInclusive, int maxExclusive) override {
    if (at_ >= calls_.size()) {
      ADD_FAILURE() << "the model drew more than the game";
      return minInclusive;
    }
    const RecordingRandom::Call& call = calls_[at_++];
    EXPECT_EQ(call.minInclusive, minInclusive) << "draw " << at_ - 1;
    EXPECT_EQ(call.maxExclusive, maxExclusive) << "draw " << at_ - 1;
    return call.result;
  }
  // The scene draws before a match (its music track) what the model never does.
  void SkipToMatchStart() {
    while (at_ < calls_.size() && !(calls_[at_].minInclusive == 1 && calls_[at_].maxExclusive == 4)) ++at_;
  }
  std::size_t Left() const { return calls_.size() - at_; }

 private:
  const std::vector<RecordingRandom::Call>& calls_;
  std::size_t at_ = 0;
};

std::string SeatName(model::Seat seat) { return std::string(seats::BySeatNumber[seat]); }

model::CardCode CardOf(const test::Json& name) {
  const std::optional<model::CardCode> code = model::CodeOf(name.text);
  EXPECT_TRUE(code) << name.text;
  return code.value_or(model::NoCard);
}

std::vector<std::string> Names(const model::Moves& moves) {
  std::vector<std::string> names;
  for (const model::CardCode card : moves) names.emplace_back(model::CardName(card));
  return names;
}

class Replay {
 public:
  Replay(const TableRun& run, std::uint64_t seed) : run_(run), draws_(run.draws), human_(seed ^ kPlayerSeedSalt) {}

  void Match(const test::Json& record) {
    draws_.SkipToMatchStart();
    match_ = model::Match::New(lastFirstLeader_);
    slider_ = model::LowestBid;
    const test::Json& rounds = record["rounds"];
    ASSERT_EQ(rounds.size(), static_cast<std::size_t>(model::RoundsPerMatch));
    for (std::size_t r = 0; r < rounds.size(); ++r) {
      SCOPED_TRACE("round " + std::to_string(r + 1));
      Round(rounds[r]);
      if (::testing::Test::HasFatalFailure()) return;
      if (r + 1 < rounds.size()) {
        ASSERT_TRUE(match_.NextRound().Applied());
      }
    }
    ASSERT_EQ(match_.phase(), model::Phase::MatchOver);
    EXPECT_EQ(SeatName(match_.Winner()), record["winner"].text);
    lastFirstLeader_ = match_.state().firstLeader;
    const test::Json& store = record["store"];
    EXPECT_EQ(store["LastMatchPlayer"].Int(), lastFirstLeader_);
    EXPECT_EQ(store["RoundsWon"].Int(), roundsWon_);
    EXPECT_EQ(store["RoundsLose"].Int(), roundsLost_);
    EXPECT_EQ(store["MatchesWon"].Int(), matchesWon_ += match_.Winner() == model::HumanSeat);
    EXPECT_EQ(store["MatchesLose"].Int(), matchesLost_ += match_.Winner() != model::HumanSeat);
  }

  void ExpectEveryTurnUsed() const {
    EXPECT_EQ(humanTurn_, run_.humanTurns.size());
    std::size_t ranges = 0;
    for (std::size_t i = logAt_; i < run_.log.size(); ++i) ranges += IsRangeText(run_.log[i]);
    EXPECT_EQ(ranges, 0u) << "computer seats' ranges the model never asked for";
  }

 private:
  void Round(const test::Json& round) {
    match_.Deal(draws_);
    ASSERT_EQ(match_.phase(), model::Phase::Bidding);
    EXPECT_EQ(SeatName(match_.state().roundLeader), round["leader"].text);
    for (model::Seat seat = 0; seat < model::Seats; ++seat) {
      std::vector<std::string> hand;
      for (const model::CardCode card : match_.hand(seat)) hand.emplace_back(model::CardName(card));
      std::vector<std::string> recorded;
      for (const test::Json& card : round["hands"][SeatName(seat)].items) recorded.push_back(card.text);
      ASSERT_EQ(hand, recorded) << SeatName(seat) << "'s hand";
    }
    for (int i = 0; i < model::Seats; ++i) {
      const model::Seat seat = match_.toAct();
      const int bid = round["bids"][SeatName(seat)].Int();
      EXPECT_EQ(ChosenBid(seat), bid) << SeatName(seat) << "'s bid";
      if (seat == model::HumanSeat) slider_ = bid;
      ASSERT_TRUE(match_.Apply(seat, model::Move::MakeBid(bid)).Applied());
    }
    const test::Json& tricks = round["tricks"];
    ASSERT_EQ(tricks.size(), static_cast<std::size_t>(model::TricksPerRound));
    for (std::size_t t = 0; t < tricks.size(); ++t) {
      SCOPED_TRACE("trick " + std::to_string(t + 1));
      Trick(tricks[t]);
      if (::testing::Test::HasFatalFailure()) return;
    }
    ExpectScores(round);
  }

  // The auto-player aims its tap for the top bid at the very end of the
  // slider, which the tap misses: the slider stays where it stood, at the
  // match's last bid or, in a fresh scene, at 1.
  int ChosenBid(model::Seat seat) {
    const int chosen = Policy(seat).Bid(model::ViewOf(match_, seat), Generator(seat));
    return seat == model::HumanSeat && chosen == model::HighestBid ? slider_ : chosen;
  }

  void Trick(const test::Json& trick) {
    ASSERT_EQ(match_.phase(), model::Phase::Playing);
    EXPECT_EQ(SeatName(match_.toAct()), trick["leader"].text);
    for (const test::Json& play : trick["plays"].items) {
      const model::Seat seat = match_.toAct();
      ASSERT_EQ(SeatName(seat), play[0].text);
      const model::Moves legal = match_.Legal();
      EXPECT_EQ(Names(legal), TableLegal(seat)) << SeatName(seat) << "'s legal cards";
      const model::CardCode card = CardOf(play[1]);
      EXPECT_EQ(model::CardName(Policy(seat).Play(model::ViewOf(match_, seat), Generator(seat))), play[1].text)
          << SeatName(seat) << "'s card";
      ASSERT_TRUE(match_.Apply(seat, model::Move::PlayCard(card)).Applied()) << play[1].text;
    }
    ASSERT_EQ(match_.phase(), model::Phase::TrickFull);
    EXPECT_EQ(SeatName(match_.trick().winner), trick["winner"].text);
    ASSERT_TRUE(match_.Gather().Applied());
  }

  void ExpectScores(const test::Json& round) {
    const model::BySeat totals = match_.Totals();
    for (model::Seat seat = 0; seat < model::Seats; ++seat) {
      const std::string name = SeatName(seat);
      EXPECT_EQ(match_.won(seat), round["won"][name].Int()) << name;
      EXPECT_EQ(scoring::TotalText(match_.state().scores[match_.round() - 1][seat]), round["cells"][name].text);
      EXPECT_EQ(scoring::TotalText(totals[seat]), round["totals"][name].text) << name;
    }
    ++(model::HumanLeads(totals) ? roundsWon_ : roundsLost_);
  }

  // What the table let the seat play: the human's touchable cards, a computer
  // seat's range as it wrote it to the log (a leader may play any card).
  std::vector<std::string> TableLegal(model::Seat seat) {
    if (seat == model::HumanSeat) {
      if (humanTurn_ >= run_.humanTurns.size()) return {"(no turn seen)"};
      return run_.humanTurns[humanTurn_++];
    }
    const model::HandCards& hand = match_.hand(seat);
    cards::Range range{0, hand.size - 1};
    if (!match_.trick().Empty()) {
      while (logAt_ < run_.log.size() && !IsRangeText(run_.log[logAt_])) ++logAt_;
      if (logAt_ == run_.log.size()) return {"(no range logged)"};
      range = cards::ParseRange(run_.log[logAt_++], hand.size);
    }
    std::vector<std::string> names;
    for (int i = range.first; i <= range.last; ++i) names.emplace_back(model::CardName(hand[i]));
    return names;
  }

  static bool IsRangeText(const std::string& line) {
    const auto x = line.find('x');
    return x != std::string::npos && x > 0 && x + 1 < line.size() &&
           line.find_first_not_of("0123456789x") == std::string::npos;
  }

  policies::Policy& Policy(model::Seat seat) {
    if (seat == model::HumanSeat) return random_;
    return classic_;
  }
  model::Random& Generator(model::Seat seat) {
    if (seat == model::HumanSeat) return human_;
    return draws_;
  }

  const TableRun& run_;
  GameDraws draws_;
  model::Generator human_;
  policies::ClassicPolicy classic_;
  policies::RandomPolicy random_;
  model::Match match_;
  int lastFirstLeader_ = 0;
  int slider_ = model::LowestBid;
  int roundsWon_ = 0;
  int roundsLost_ = 0;
  int matchesWon_ = 0;
  int matchesLost_ = 0;
  std::size_t humanTurn_ = 0;
  std::size_t logAt_ = 0;
};

class ModelReplay : public ::testing::TestWithParam<test::FixtureScreen> {};

TEST_P(ModelReplay, EveryRecordedMatchReplaysMoveByMoveThroughTheModel) {
  const std::map<std::string, std::string> digests = test::FixtureDigests();
  const testing::TempDirectory dir;
  for (int seed = 1; seed <= test::kFixtureSeeds; ++seed) {
    const std::string name = "s" + std::to_string(seed) + "-" + GetParam().name;
    SCOPED_TRACE(name);
    const TableRun run = PlayInProcess(static_cast<std::uint64_t>(seed), GetParam().size);
    {
      std::ofstream(dir / name) << run.records;
    }
    ASSERT_EQ(test::Sha256Of(dir / name), digests.at(name)) << "the run in process is not the runner's";
    Replay replay(run, static_cast<std::uint64_t>(seed));
    std::istringstream lines(run.records);
    int matches = 0;
    for (std::string line; std::getline(lines, line); ++matches) {
      SCOPED_TRACE("match " + std::to_string(matches + 1));
      replay.Match(test::Json::Parse(line));
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(matches, test::kFixtureMatchesPerSeed);
    replay.ExpectEveryTurnUsed();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ModelReplay, test::FixtureScreens(), test::FixtureScreenName);

}  // namespace
}  // namespace tt
