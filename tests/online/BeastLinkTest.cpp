// SPDX-License-Identifier: MIT
// The desktop's link against a real server on an ephemeral port: a whole
// quick match played through the session, a seat taken back by its ticket
// from another connection, and the reasons a player reads when there is no
// server to be had.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/BeastLink.h"
#include "online/LinkAddress.h"
#include "online/OnlineSession.h"
#include "server/ServerFixture.h"

namespace tt::online {
namespace {

using namespace std::chrono_literals;

// Polls as a frame would, until the test holds or the time is up.
template <typename Test>
bool PollUntil(OnlineSession& session, Test test, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    session.Poll();
    if (test()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

std::string Base(std::uint16_t port) { return "ws://127.0.0.1:" + std::to_string(port); }

// The first move the server offers, as the view has it.
void MakeAMove(OnlineSession& session, const model::SeatView& view) {
  if (view.legal.bidding) {
    session.Bid(view.legal.lowestBid);
  } else {
    session.Play(view.legal.cards[0]);
  }
}

TEST(BeastLink, AQuickMatchIsPlayedToItsEndThroughTheSession) {
  testing::RunningServer server(testing::FastSettings());
  OnlineSession session(std::make_unique<BeastLink>());
  session.Connect(Base(server.Port()));
  session.Quick("Ann", "easy");
  ASSERT_TRUE(PollUntil(session, [&] { return session.Ticket() && session.Stage() == RoomStage::Playing; }));
  EXPECT_EQ(session.Seats()[session.Ticket()->seat].name, "Ann");
  int computers = 0;
  for (const SeatInfo& seat : session.Seats()) computers += seat.computer ? 1 : 0;
  EXPECT_EQ(computers, 3);

  int moves = 0;
  int lastTurn = -1;
  const bool over = PollUntil(
      session,
      [&] {
        while (std::optional<OnlineUpdate> update = session.TakeUpdate()) {
          const model::SeatView& view = update->view;
          EXPECT_EQ(view.seat, session.Ticket()->seat);
          if (view.phase == model::Phase::RoundScored) session.Ready();
          // One move for each turn offered: the view after a move is the next one's.
          const int turn = view.round * 100 + view.tricksPlayed * 5 + view.trick.count + (view.phase == model::Phase::Bidding ? 50 : 0);
          if (view.MyTurn() && view.legal.Size() > 0 && turn != lastTurn) {
            lastTurn = turn;
            MakeAMove(session, view);
            ++moves;
          }
        }
        EXPECT_EQ(session.TakeRefusal(), "");
        return session.Stage() == RoomStage::Finished;
      },
      60s);
  ASSERT_TRUE(over);
  EXPECT_EQ(moves, 5 * 14);
  ASSERT_TRUE(session.View());
  EXPECT_EQ(session.View()->phase, model::Phase::MatchOver);
  EXPECT_EQ(session.View()->roundsScored, 5);
}

TEST(BeastLink, AnotherConnectionTakesTheSeatBackWithTheSameHand) {
  server::Settings settings = testing::FastSettings();
  // The person's turn waits for him, so the seat is his to take back.
  settings.pacing.computerMs = 50;
  OnlineSession first(std::make_unique<BeastLink>());
  testing::RunningServer server(settings);
  first.Connect(Base(server.Port()));
  first.Quick("Ann", "normal");
  ASSERT_TRUE(PollUntil(first, [&] { return first.View() && first.View()->hand.size == 13; }));
  const SeatTicket ticket = *first.Ticket();
  const model::HandCards hand = first.View()->hand;

  OnlineSession second(std::make_unique<BeastLink>());
  second.Connect(Base(server.Port()));
  second.Resume(ticket);
  ASSERT_TRUE(PollUntil(second, [&] { return second.View().has_value(); }));
  EXPECT_EQ(second.Ticket()->seat, ticket.seat);
  EXPECT_EQ(second.View()->hand, hand);
  EXPECT_EQ(second.Seats()[ticket.seat].name, "Ann");
  // The first connection is let go with the reason why.
  ASSERT_TRUE(PollUntil(first, [&] { return first.Link() == LinkState::Closed; }));
  EXPECT_EQ(first.Error(), "This seat was taken up on another connection");
}

TEST(BeastLink, ATokenOfNoSeatIsRefused) {
  testing::RunningServer server(testing::FastSettings());
  OnlineSession session(std::make_unique<BeastLink>());
  session.Connect(Base(server.Port()));
  session.Resume({"K7QF2M", 0, "0123456789abcdef0123456789abcdef", false, false});
  ASSERT_TRUE(PollUntil(session, [&] { return session.TicketRefused(); }));
  EXPECT_FALSE(session.Ticket());
  EXPECT_NE(session.Error(), "");
}

TEST(BeastLink, NoServerGivesAReasonAPlayerCanRead) {
  // A port that was just free: nothing listens on it.
  std::uint16_t port = 0;
  {
    testing::RunningServer server(testing::FastSettings());
    port = server.Port();
  }
  OnlineSession session(std::make_unique<BeastLink>());
  session.Connect(Base(port));
  session.Quick("Ann", "normal");
  ASSERT_TRUE(PollUntil(session, [&] { return session.Link() == LinkState::Failed; }));
  EXPECT_EQ(session.Error(), "No game server answers at 127.0.0.1:" + std::to_string(port));
}

TEST(BeastLink, OnlyAWebSocketAddressIsOpened) {
  struct Case {
    std::string url;
    bool ok;
    std::string host, port, target;
  };
  const std::vector<Case> cases{
      {"ws://127.0.0.1:8845/play", true, "127.0.0.1", "8845", "/play"},
      {"ws://example.org/play?room=K7QF2M", true, "example.org", "80", "/play?room=K7QF2M"},
      {"ws://[::1]:9000/play", true, "::1", "9000", "/play"},
      {"ws://host:99999/play", false, "", "", ""},
      {"ws://host:/play", false, "", "", ""},
      {"http://host/play", false, "", "", ""},
      {"ws:///play", false, "", "", ""},
      {"ws://ho st/play", false, "", "", ""},
      {"ws://host/pl ay", false, "", "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<LinkAddress> address = ReadLinkAddress(c.url);
    ASSERT_EQ(address.has_value(), c.ok) << c.url;
    if (!address) continue;
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
    EXPECT_EQ(address->target, c.target);
  }
  BeastLink link;
  link.Open("http://host/play");
  EXPECT_EQ(link.State(), LinkState::Failed);
  EXPECT_EQ(link.Reason(), "\"http://host/play\" is not a game server's address (ws://host:port)");
}

}  // namespace
}  // namespace tt::online
