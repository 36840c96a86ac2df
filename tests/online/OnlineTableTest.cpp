// SPDX-License-Identifier: MIT
// The real scene at a server's table: the session takes a seat by quick
// match, the second mode's table plays the match through it to the end with
// the auto-player on the screen, the other seats moving only as the server
// says, and the table showing what the server holds.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "app/AutoplaySession.h"
#include "app/GameScene.h"
#include "app/OnlineSeat.h"
#include "app/OnlineTicket.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "online/BeastLink.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "server/ServerFixture.h"
#include "support/Harness.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

struct OnlineTable {
  // prefs: a store that holds what the last run left, read as the scene loads.
  explicit OnlineTable(std::uint16_t port, PreferenceStore* prefs = nullptr)
      : h([port](Scene& scene) {
              BuildOnlineGameScene(scene, {"ws://127.0.0.1:" + std::to_string(port),
                                           [] { return std::make_unique<online::BeastLink>(); }, "", ""});
            },
            {.seed = 3, .prefs = prefs}) {}

  OnlineSeat& Seat() { return *h.Object("GameManager").GetComponent<OnlineSeat>(); }
  online::OnlineSession& Session() { return *Seat().Session(); }
  GameController& Engine() { return *h.GetScene().FindAny("SceneManager")->GetComponent<GameController>(); }

  // Frames on the virtual clock, with the real one given time for the server.
  bool Until(const std::function<bool()>& test, std::chrono::seconds limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      h.Frame();
      if (test()) return true;
      std::this_thread::sleep_for(200us);
    }
    return false;
  }

  test::Harness h;
};

TEST(OnlineTable, TheSecondModePlaysAWholeMatchThroughTheServer) {
  server::Settings settings = testing::FastSettings();
  settings.pacing.quickWaitMs = 50;
  testing::RunningServer server(settings);
  OnlineTable t(server.Port());
  t.h.prefs.SetString(prefs::UserName, "Ann");
  t.h.Frame();
  t.Session().Quick("Ann", "normal");
  ASSERT_TRUE(t.Until([&] { return t.Seat().Playing() != nullptr; }));
  const online::SeatTicket ticket = *t.Session().Ticket();
  EXPECT_EQ(t.h.prefs.GetString(prefs::OnlineToken), ticket.token) << "the ticket is kept";

  t.h.Object("GameManager").GetComponent<ScoreBoard>()->StartSecondMode(std::string(names::MultiPlayer));
  ASSERT_TRUE(t.Until([&] { return t.Engine().Object().ActiveInHierarchy(); }));
  ASSERT_TRUE(t.Engine().Online());
  ASSERT_TRUE(t.Until([&] { return t.Engine().Model().phase() != model::Phase::Dealing; }));
  EXPECT_EQ(t.Engine().Model().hand(0), t.Session().View()->hand) << "the server's deal is this seat's hand";
  // This seat sits at the bottom under its own name; the others carry their badges.
  ASSERT_TRUE(t.Until([&] { return t.h.Object("GameManager").GetComponent<UIScript>()->ScreenNames[0]->text == "Ann"; }));
  const UIScript& ui = *t.h.Object("GameManager").GetComponent<UIScript>();
  for (int k = 1; k < 4; ++k) {
    const std::string& label = ui.ScreenNames[static_cast<std::size_t>(k)]->text;
    EXPECT_TRUE(label.ends_with(" \u2699")) << label;
  }

  std::ostringstream summaries;
  AutoplaySession player(t.h.GetScene(), t.h.Backend(), 7, 1, summaries, nullptr);
  player.Player().closeAdvert = [&] {
    if (!t.h.ads.Showing()) return false;
    t.h.ads.Close();
    return true;
  };
  model::BySeat serverTotals{};
  model::BySeat tableTotals{};
  const bool done = t.Until([&] {
    player.BeforeFrame();
    GameObject* table = t.h.GetScene().FindAny("SceneManager");
    if (GameController* engine = table ? table->GetComponent<GameController>() : nullptr) {
      if (engine->Online() && engine->Model().phase() == model::Phase::MatchOver) tableTotals = engine->Model().Totals();
    }
    GameObject* manager = t.h.GetScene().FindAny("GameManager");
    const OnlineSeat* seat = manager ? manager->GetComponent<OnlineSeat>() : nullptr;
    const online::OnlineSession* session = seat ? seat->Session() : nullptr;
    if (session && session->View() && session->View()->phase == model::Phase::MatchOver) serverTotals = session->View()->totals;
    return player.AfterFrame() != AutoplaySession::State::Playing;
  }, 120s);
  ASSERT_TRUE(done) << summaries.str();
  EXPECT_EQ(player.Current(), AutoplaySession::State::Finished) << summaries.str();
  for (model::Seat s = 0; s < model::Seats; ++s) {
    EXPECT_EQ(tableTotals[(s - ticket.seat + 4) % 4], serverTotals[s]) << "server seat " << int(s);
  }
  // The table at rest showed the match it kept all along (a debugging build stops at the first difference).
  EXPECT_FALSE(t.h.log.Contains("differs from the table"));
  EXPECT_FALSE(t.h.log.Contains("The server refused"));
  EXPECT_FALSE(t.h.log.Contains("is in no hidden hand"));
  EXPECT_EQ(prefs::Counter(t.h.prefs, prefs::MatchesWon) + prefs::Counter(t.h.prefs, prefs::MatchesLose), 1);
  EXPECT_EQ(t.h.prefs.GetString(prefs::OnlineToken), "") << "the ticket goes with the match";
}

// The program was stopped with a seat at a table: the next start asks for
// that seat with the ticket kept, and goes to its table with its hand.
TEST(OnlineTable, ASeatKeptFromTheLastRunIsTakenBackOnTheNextStart) {
  server::Settings settings = testing::FastSettings();
  settings.pacing.quickWaitMs = 50;
  // The server waits a while before it moves for the seat left empty.
  settings.pacing.computerMs = 3000;
  testing::RunningServer server(settings);
  online::SeatTicket ticket;
  model::HandCards hand;
  {
    online::OnlineSession before(std::make_unique<online::BeastLink>());
    before.Connect("ws://127.0.0.1:" + std::to_string(server.Port()));
    before.Quick("Ann", "normal");
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!before.View() && std::chrono::steady_clock::now() < end) {
      before.Poll();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(before.View());
    ticket = *before.Ticket();
    hand = before.View()->hand;
  }
  MemoryPreferenceStore store;
  store.SetString(prefs::UserName, "Ann");
  KeepTicket(store, ticket);
  OnlineTable t(server.Port(), &store);
  ASSERT_TRUE(t.Until([&] { return t.Engine().Object().ActiveInHierarchy(); }, 20s)) << "the table opens by itself";
  ASSERT_TRUE(t.Engine().Online());
  ASSERT_TRUE(t.Until([&] { return t.Engine().Model().phase() != model::Phase::Dealing; }));
  EXPECT_EQ(t.Engine().Model().hand(0), hand);
  EXPECT_EQ(t.Session().Ticket()->seat, ticket.seat);
}

// A refused ticket is dropped, and the menu stays as it is.
TEST(OnlineTable, ATicketTheServerRefusesIsDroppedAndTheMenuStays) {
  testing::RunningServer server(testing::FastSettings());
  MemoryPreferenceStore store;
  KeepTicket(store, {"K7QF2M", 1, "0123456789abcdef0123456789abcdef", false, false});
  OnlineTable t(server.Port(), &store);
  ASSERT_TRUE(t.Until([&] { return store.GetString(prefs::OnlineToken).empty(); }, 10s));
  t.h.Seconds(6);
  EXPECT_TRUE(t.h.Object("MenuPage").ActiveSelf());
  EXPECT_FALSE(t.Engine().Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace tt
