// SPDX-License-Identifier: MIT
// The desktop's link against a real server on an ephemeral port: a whole
// quick match played through the session, a seat taken back by its ticket
// from another connection, and the reasons a player reads when there is no
// server to be had; under TLS, against an echo with a certificate of its own.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "online/BeastLink.h"
#include "online/LinkAddress.h"
#include "online/OnlineSession.h"
#include "online/TlsEchoServer.h"
#include "platform/TempDirectory.h"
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

// OpenSSL's default paths, the link's trust, take this file in place of the
// system's store while it lives.
class TrustedCertificates {
 public:
  explicit TrustedCertificates(const std::string& file) {
    if (const char* before = ::getenv("SSL_CERT_FILE")) before_ = before;
    ::setenv("SSL_CERT_FILE", file.c_str(), 1);
  }
  ~TrustedCertificates() {
    if (before_) {
      ::setenv("SSL_CERT_FILE", before_->c_str(), 1);
    } else {
      ::unsetenv("SSL_CERT_FILE");
    }
  }
  TrustedCertificates(const TrustedCertificates&) = delete;
  TrustedCertificates& operator=(const TrustedCertificates&) = delete;

 private:
  std::optional<std::string> before_;
};

// Polls a bare link as a frame would, until it is no longer connecting.
LinkState Settled(const BeastLink& link) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (link.State() == LinkState::Connecting && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
  return link.State();
}

TEST(BeastLink, ASecureServerIsTakenOnlyWithATrustedCertificateForItsName) {
  const testing::TempDirectory dir;
  const testing::TestCertificate certificate = testing::SelfSigned("DNS:localhost");
  testing::WriteBytes(dir / "trusted.pem", certificate.certificatePem);
  testing::TlsEchoServer server(certificate);
  const std::string port = std::to_string(server.Port());
  struct Case {
    std::string url;
    bool trusted;
    std::string reason;
  };
  const std::vector<Case> cases{
      {"wss://localhost:" + port + "/play", false, "The server's certificate could not be checked: self-signed certificate"},
      {"wss://127.0.0.1:" + port + "/play", true, "The server's certificate could not be checked: IP address mismatch"},
      {"wss://localhost:" + port + "/play", true, ""},
  };
  for (const Case& c : cases) {
    std::optional<TrustedCertificates> trust;
    if (c.trusted) trust.emplace(dir / "trusted.pem");
    BeastLink link;
    link.Open(c.url);
    // Queued while connecting, and never sent to a server that failed its check.
    link.Send("hello");
    if (!c.reason.empty()) {
      EXPECT_EQ(Settled(link), LinkState::Failed) << c.url;
      EXPECT_EQ(link.Reason(), c.reason) << c.url;
      continue;
    }
    ASSERT_EQ(Settled(link), LinkState::Open) << c.url << ": " << link.Reason();
    std::vector<std::string> echoed;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (echoed.empty() && std::chrono::steady_clock::now() < end) {
      echoed = link.Receive();
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(echoed, std::vector<std::string>{"hello"});
  }
}

TEST(BeastLink, ASecureAddressOfAPlainServerIsNoConnection) {
  testing::RunningServer server(testing::FastSettings());
  BeastLink link;
  link.Open("wss://127.0.0.1:" + std::to_string(server.Port()) + "/play");
  EXPECT_EQ(Settled(link), LinkState::Failed);
  EXPECT_EQ(link.Reason(), "No secure connection could be made to 127.0.0.1:" + std::to_string(server.Port()));
}

TEST(BeastLink, OnlyAWebSocketAddressIsOpened) {
  struct Case {
    std::string url;
    bool ok;
    std::string host, port, target;
    bool secure;
  };
  const std::vector<Case> cases{
      {"ws://127.0.0.1:8845/play", true, "127.0.0.1", "8845", "/play", false},
      {"ws://example.org/play?room=K7QF2M", true, "example.org", "80", "/play?room=K7QF2M", false},
      {"ws://[::1]:9000/play", true, "::1", "9000", "/play", false},
      {"wss://cards.example.org/play", true, "cards.example.org", "443", "/play", true},
      {"wss://cards.example.org:8443/play?room=K7QF2M", true, "cards.example.org", "8443", "/play?room=K7QF2M", true},
      {"wss://[::1]/play", true, "::1", "443", "/play", true},
      {"ws://host:99999/play", false, "", "", "", false},
      {"ws://host:/play", false, "", "", "", false},
      {"http://host/play", false, "", "", "", false},
      {"https://host/play", false, "", "", "", false},
      {"wss:/host/play", false, "", "", "", false},
      {"WSS://host/play", false, "", "", "", false},
      {"ws:///play", false, "", "", "", false},
      {"wss:///play", false, "", "", "", false},
      {"ws://ho st/play", false, "", "", "", false},
      {"ws://host/pl ay", false, "", "", "", false},
  };
  for (const Case& c : cases) {
    const std::optional<LinkAddress> address = ReadLinkAddress(c.url);
    ASSERT_EQ(address.has_value(), c.ok) << c.url;
    if (!address) continue;
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
    EXPECT_EQ(address->target, c.target);
    EXPECT_EQ(address->secure, c.secure) << c.url;
  }
  BeastLink link;
  link.Open("http://host/play");
  EXPECT_EQ(link.State(), LinkState::Failed);
  EXPECT_EQ(link.Reason(), "\"http://host/play\" is not a game server's address (ws://host:port or wss://host:port)");
}

}  // namespace
}  // namespace tt::online
