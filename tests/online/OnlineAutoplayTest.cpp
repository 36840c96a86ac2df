// SPDX-License-Identifier: MIT
// Four auto-players at one server's table, a whole match: by four real
// headless game processes, each record checked by the rule book; and, played
// in this process through links that keep what arrives, nothing a client
// received ever showed a card of another hand before it was played.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/HeadlessRun.h"
#include "app/OnlineRunner.h"
#include "match/Json.h"
#include "online/BeastLink.h"
#include "platform/TempDirectory.h"
#include "server/ServerFixture.h"
#include "support/MatchRules.h"
#include "support/NothingHidden.h"
#include "support/Spawn.h"

namespace tt::online {
namespace {

// Quick match seats everyone who comes within this long of the first: four
// programs started together arrive well within it.
server::Settings FourPeopleSettings() {
  server::Settings settings = testing::FastSettings();
  settings.pacing.quickWaitMs = 4000;
  return settings;
}

std::vector<test::Json> ReadRecord(const std::string& path) {
  std::ifstream in(path);
  std::vector<test::Json> records;
  for (std::string line; std::getline(in, line);) records.push_back(test::Json::Parse(line));
  return records;
}

// The four records are of one room, each seat once, and each keeps every rule.
void CheckFourRecords(const std::vector<std::vector<test::Json>>& records) {
  std::set<int> seats;
  std::set<std::string> rooms;
  for (const std::vector<test::Json>& record : records) {
    ASSERT_EQ(record.size(), 1u);
    const test::Json& match = record[0];
    seats.insert(match["online"]["seat"].Int());
    rooms.insert(match["online"]["room"].text);
    std::array<int, 4> store{};
    test::CheckMatch(match, store);
  }
  EXPECT_EQ(seats, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(rooms.size(), 1u);
}

TEST(OnlineAutoplay, FourGameProcessesPlayAWholeMatchAtOneTable) {
  testing::RunningServer server(FourPeopleSettings());
  const tt::testing::TempDirectory dir;
  const std::string url = "ws://127.0.0.1:" + std::to_string(server.Port());
  std::vector<pid_t> players;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    players.push_back(test::Spawn({TT_TRICKTABLE_BIN, "--headless", "--autoplay", "--server", url, "--matches", "1",
                                   "--seed", n, "--record", dir / ("record" + n + ".jsonl")},
                                  dir / ("err" + n + ".txt")));
  }
  std::vector<std::vector<test::Json>> records;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    const int exit = test::WaitFor(players[static_cast<std::size_t>(i)]);
    std::ifstream err(dir / ("err" + n + ".txt"));
    const std::string errText((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_EQ(exit, 0) << errText;
    EXPECT_NE(errText.find("match 1: winner"), std::string::npos) << errText;
    records.push_back(ReadRecord(dir / ("record" + n + ".jsonl")));
  }
  CheckFourRecords(records);
}

// The desktop's link, keeping a copy of every message that arrives.
class KeepingLink final : public ServerLink {
 public:
  KeepingLink(std::vector<testing::Json>& kept, std::mutex& mutex) : kept_(kept), mutex_(mutex) {}
  void Open(const std::string& url) override { link_.Open(url); }
  void Send(const std::string& text) override { link_.Send(text); }
  std::vector<std::string> Receive() override {
    std::vector<std::string> texts = link_.Receive();
    const std::lock_guard lock(mutex_);
    for (const std::string& text : texts) kept_.push_back(testing::Json::parse(text));
    return texts;
  }
  LinkState State() const override { return link_.State(); }
  std::string Reason() const override { return link_.Reason(); }
  void Close() override { link_.Close(); }

 private:
  BeastLink link_;
  std::vector<testing::Json>& kept_;
  std::mutex& mutex_;
};

TEST(OnlineAutoplay, NoClientIsSentACardOfAnotherHandBeforeItIsPlayed) {
  testing::RunningServer server(FourPeopleSettings());
  const tt::testing::TempDirectory dir;
  std::vector<std::vector<testing::Json>> received(4);
  std::mutex mutex;
  std::vector<std::thread> players;
  std::array<int, 4> results{-1, -1, -1, -1};
  for (std::size_t i = 0; i < 4; ++i) {
    players.emplace_back([&, i] {
      OnlineRunOptions options;
      options.server = "ws://127.0.0.1:" + std::to_string(server.Port());
      options.seed = i;
      options.recordPath = dir / ("record" + std::to_string(i) + ".jsonl");
      options.makeLink = [&, i] { return std::make_unique<KeepingLink>(received[i], mutex); };
      std::ostringstream err;
      results[i] = RunOnlineMatches(options, err);
    });
  }
  for (std::thread& t : players) t.join();
  EXPECT_EQ(results, (std::array<int, 4>{0, 0, 0, 0}));
  std::vector<std::vector<test::Json>> records;
  for (int i = 0; i < 4; ++i) records.push_back(ReadRecord(dir / ("record" + std::to_string(i) + ".jsonl")));
  CheckFourRecords(records);
  testing::CheckNothingHidden(received);
}

TEST(OnlineAutoplay, NoServerStopsTheRunWithItsReason) {
  std::uint16_t port = 0;
  {
    testing::RunningServer server(testing::FastSettings());
    port = server.Port();
  }
  OnlineRunOptions options;
  options.server = "ws://127.0.0.1:" + std::to_string(port);
  std::ostringstream err;
  EXPECT_EQ(RunOnlineMatches(options, err), RunStalled);
  EXPECT_NE(err.str().find("No game server answers at 127.0.0.1:" + std::to_string(port)), std::string::npos) << err.str();
}

}  // namespace
}  // namespace tt::online
