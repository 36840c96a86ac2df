// SPDX-License-Identifier: MIT
// A room's computer seats play at the level of the person who opened it:
// Easy bids as the beginner does, Normal as the table's computer seat, Hard
// thinks away from the rooms' thread and only its answer for the turn at hand
// is played. The level stays with the room across a restart, and a room kept
// before rooms had levels plays at Normal.
#include <sqlite3.h>

#include "model/CardCode.h"
#include "model/Generator.h"
#include "model/MatchText.h"
#include "platform/TempDirectory.h"
#include "policies/ClassicPolicy.h"
#include "policies/EasyPolicy.h"
#include "server/Protocol.h"
#include "server/ServerFixture.h"

namespace tt::testing {
namespace {

using policies::Level;

TEST(RoomLevel, TheLevelIsEasyNormalOrHardMissingIsNormalAndAnythingElseIsMalformed) {
  struct Case {
    std::string text;
    std::optional<Level> level;
  };
  const Case cases[] = {
      {R"({"v":1,"t":"quick","name":"A"})", Level::Normal},
      {R"({"v":1,"t":"quick","name":"A","level":"easy"})", Level::Easy},
      {R"({"v":1,"t":"create","name":"A","level":"hard"})", Level::Hard},
      {R"({"v":1,"t":"create","name":"A","level":"normal"})", Level::Normal},
      {R"({"v":1,"t":"create","name":"A","level":"Hard"})", std::nullopt},
      {R"({"v":1,"t":"quick","name":"A","level":"expert"})", std::nullopt},
      {R"({"v":1,"t":"quick","name":"A","level":2})", std::nullopt},
      {R"({"v":1,"t":"quick","name":"A","level":null})", std::nullopt},
  };
  for (const Case& c : cases) {
    const server::Parsed parsed = server::ParseClientMessage(c.text);
    EXPECT_EQ(parsed.Ok(), c.level.has_value()) << c.text << " " << parsed.error;
    if (c.level && parsed.Ok()) {
      EXPECT_EQ(parsed.message.level, *c.level) << c.text;
    } else if (!c.level) {
      EXPECT_EQ(parsed.error, R"(a level is "easy", "normal" or "hard")") << c.text;
    }
  }
}

// What one person alone with three computer seats saw of the first round:
// once every card is down, each seat's hand is known.
struct FirstRound {
  Json seated;
  std::array<int, model::Seats> bids{};
  std::array<model::HandCards, model::Seats> hands{};
};

FirstRound PlayTheFirstRound(std::uint16_t port, const Json& create) {
  FirstRound seen;
  TestClient ann(port);
  ann.Send(create);
  seen.seated = *ann.Until("seated");
  ann.Send({{"t", "start"}});
  Json played = Json::array();
  while (std::optional<Json> m = ann.Until("update", nullptr, std::chrono::seconds(20))) {
    for (const Json& e : (*m)["events"]) {
      if (e["kind"] == "bid") seen.bids[e["seat"].get<int>()] = e["bid"];
      if (e["kind"] != "played") continue;
      seen.hands[e["seat"].get<int>()].Insert(*model::CodeOf(e["card"].get<std::string>()));
      played.push_back({{"seat", e["seat"]}, {"card", e["card"]}});
    }
    // The view's cards in play are the round's, in the order they went down.
    EXPECT_EQ((*m)["view"]["played"], played);
    if (!EventsOf(*m, "roundScored").empty()) return seen;
    if (MyTurn(*m)) ann.Send(LegalMove((*m)["view"]));
  }
  ADD_FAILURE() << "the first round did not end";
  return seen;
}

int BidOf(policies::Policy& policy, const model::HandCards& hand) {
  model::SeatView view;
  view.phase = model::Phase::Bidding;
  view.hand = hand;
  view.legal.bidding = true;
  view.legal.lowestBid = model::LowestBid;
  view.legal.highestBid = model::HighestBid;
  model::Generator random(1);
  return policy.Bid(view, random);
}

TEST(RoomLevel, TheComputerSeatsBidAtTheLevelOfThePersonWhoMadeTheRoom) {
  policies::EasyPolicy easy;
  policies::ClassicPolicy normal;
  struct Case {
    std::optional<std::string> level;
    std::string key;
    // Nothing for Hard, whose bid comes of its imagined deals.
    policies::Policy* bids;
  };
  const Case cases[] = {{"easy", "easy", &easy}, {std::nullopt, "normal", &normal}, {"normal", "normal", &normal},
                        {"hard", "hard", nullptr}};
  RunningServer server(FastSettings());
  for (const Case& c : cases) {
    Json create{{"t", "create"}, {"name", "Ann"}};
    if (c.level) create["level"] = *c.level;
    const FirstRound seen = PlayTheFirstRound(server.Port(), create);
    EXPECT_EQ(seen.seated["level"], c.key);
    for (model::Seat s = 1; s < model::Seats && c.bids; ++s) {
      EXPECT_EQ(seen.bids[s], BidOf(*c.bids, seen.hands[s])) << c.key << " seat " << int(s);
    }
  }
}

TEST(RoomLevel, AQuickMatchPlaysAtTheLevelOfTheFirstOneInIt) {
  server::Settings settings = FastSettings();
  settings.pacing.quickWaitMs = 60000;
  RunningServer server(settings);
  TestClient first(server.Port());
  TestClient second(server.Port());
  first.Send({{"t", "quick"}, {"name", "Ann"}, {"level", "easy"}});
  const Json a = *first.Until("seated");
  second.Send({{"t", "quick"}, {"name", "Bo"}, {"level", "hard"}});
  const Json b = *second.Until("seated");
  EXPECT_EQ(a["room"], b["room"]);
  EXPECT_EQ(a["level"], "easy");
  EXPECT_EQ(b["level"], "easy");
}

class SilentPeer final : public server::Peer {
 public:
  void Send(std::shared_ptr<const std::string>) override {}
  void Close(std::string_view) override {}
};

bool Turn(const model::Match& match) {
  return match.phase() == model::Phase::Bidding || match.phase() == model::Phase::Playing;
}

// Whether the seat's move in the match is the one given.
bool Made(const model::Match& match, model::Seat seat, const model::Move& move) {
  const model::SeatView view = model::ViewOf(match, seat);
  return move.kind == model::Move::Kind::Bid ? view.bids[seat] == move.bid : view.playedBy[move.card] == seat;
}

TEST(RoomLevel, HardThinksAwayFromTheRoomWhichPlaysOnlyTheAnswerForTheTurnAtHand) {
  struct Asked {
    std::uint64_t turn;
    model::SeatView view;
  };
  std::vector<Asked> asked;
  const server::Pacing pacing;
  server::Room room("K7QF2M", false, Level::Hard, pacing, [](const server::Room&) {},
                    [&](const server::Room&, std::uint64_t turn, const model::SeatView& view, std::uint64_t) {
                      asked.push_back({turn, view});
                    });
  const server::Millis start = 1000;
  room.Seat("Ann", std::string(32, 'a'), start);
  room.Attach(0, std::make_shared<SilentPeer>(), start);
  room.Start({"Bot"}, start);
  server::Millis now = start;
  int answered = 0;
  for (int step = 0; step < 400 && answered < 10; ++step) {
    const model::Match& match = room.Match();
    if (Turn(match) && match.toAct() == 0) {
      ASSERT_EQ(room.Move(0, server::PersonLegal(match).At(0), now), "");
      continue;
    }
    if (!Turn(match)) {
      ASSERT_TRUE(room.NextDue().has_value());
      now = std::max(now, *room.NextDue());
      room.Tick(now);
      continue;
    }
    ASSERT_FALSE(asked.empty());
    const Asked ask = asked.back();
    ASSERT_EQ(ask.view.seat, match.toAct());
    ASSERT_EQ(ask.view.phase, match.phase());
    // Nothing is decided on the room's thread while the seat thinks.
    const std::string before = model::WriteMatch(match);
    EXPECT_FALSE(room.NextDue().has_value());
    room.Tick(now + 60000);
    EXPECT_EQ(model::WriteMatch(room.Match()), before);
    const model::Move answer = ask.view.legal.At(ask.view.legal.Size() - 1);
    room.Thought(ask.turn + 1, ask.view.legal.At(0));
    EXPECT_FALSE(room.NextDue().has_value()) << "an answer for another turn was taken";
    room.Thought(ask.turn, answer);
    // The answer goes down when the seat's pause is over, not before.
    ASSERT_TRUE(room.NextDue().has_value());
    EXPECT_GE(*room.NextDue(), now);
    now = *room.NextDue();
    room.Tick(now);
    EXPECT_TRUE(Made(room.Match(), ask.view.seat, answer));
    ++answered;
  }
  EXPECT_EQ(answered, 10);
}

TEST(RoomLevel, TheLevelIsKeptWithTheRoomAndARoomKeptBeforeLevelsPlaysAtNormal) {
  for (const bool older : {false, true}) {
    TempDirectory dir;
    server::Settings settings = FastSettings();
    settings.database = dir / "rooms.sqlite";
    Json seated;
    {
      RunningServer server(settings);
      TestClient ann(server.Port());
      ann.Send({{"t", "create"}, {"name", "Ann"}, {"level", "easy"}});
      seated = *ann.Until("seated");
    }
    if (older) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(settings.database.c_str(), &db), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, "ALTER TABLE rooms DROP COLUMN level", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    RunningServer restarted(settings);
    TestClient back(restarted.Port());
    back.Send({{"t", "resume"}, {"room", seated["room"]}, {"token", seated["token"]}});
    EXPECT_EQ((*back.Until("seated"))["level"], older ? "normal" : "easy");
    // And the room plays on.
    back.Send({{"t", "start"}});
    EXPECT_TRUE(back.Until("update").has_value());
  }
}

}  // namespace
}  // namespace tt::testing
