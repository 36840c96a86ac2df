// SPDX-License-Identifier: MIT
// The server's command line: where it listens, where it stands in a ring of
// servers, and what it refuses to start with.
#include <gtest/gtest.h>

#include "server/ServerFlags.h"

namespace tt::testing {
namespace {

// Checks the server's flag parser by feeding it command lines and comparing the settings or error
// text it returns; no server is started. Read builds an argc and argv like a real process's, with
// a program name in front, and both tests walk a table of cases through it. A row with an empty
// error must parse, and only then are its settings compared. Read takes its strings by value and
// collects the pointers after the insert, so they stay valid for the whole call.
server::FlagsResult Read(std::vector<std::string> args) {
  args.insert(args.begin(), "tricktable-server");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return server::ReadServerFlags(static_cast<int>(argv.size()), argv.data());
}

TEST(ServerFlags, ListensOnLoopbackUnlessToldAndRefusesWhatItCannotRead) {
  const server::FlagsResult defaults = Read({});
  EXPECT_EQ(defaults.settings.address, "127.0.0.1");
  EXPECT_EQ(defaults.settings.port, 8845);
  // Brackets come off an IPv6 address, and port 0 is accepted while 65536, one past the largest
  // 16-bit port, is refused.
  const struct {
    std::vector<std::string> args;
    std::string address;
    int port;
    std::string error;
  } cases[] = {
      {{"--listen", "0.0.0.0:80"}, "0.0.0.0", 80, ""},
      {{"--listen", "[::1]:9000"}, "::1", 9000, ""},
      {{"--listen", "127.0.0.1:0"}, "127.0.0.1", 0, ""},
      {{"--listen", "127.0.0.1:65536"}, "", 0, "--listen takes ADDR:PORT, not 127.0.0.1:65536"},
      {{"--listen", ":80"}, "", 0, "--listen takes ADDR:PORT, not :80"},
      {{"--listen"}, "", 0, "--listen needs a value"},
      {{"--db", ""}, "", 0, "--db needs a value"},
      {{"--connections-per-address", "0"}, "", 0, "--connections-per-address takes 1 to 1000000"},
      {{"--bogus", "1"}, "", 0, "unknown flag --bogus"},
  };
  for (const auto& c : cases) {
    const server::FlagsResult result = Read(c.args);
    EXPECT_EQ(result.error, c.error) << c.args[0];
    if (c.error.empty()) {
      EXPECT_EQ(result.settings.address, c.address);
      EXPECT_EQ(result.settings.port, c.port);
    }
  }
}

TEST(ServerFlags, TheServerFindsItselfInTheRingByItsListenAddressOrItsName) {
  const std::string ring = "127.0.0.1:9001,127.0.0.1:9002";
  const struct {
    std::vector<std::string> args;
    std::size_t self;
    std::string error;
  } cases[] = {
      {{"--ring", ring, "--listen", "127.0.0.1:9002"}, 1, ""},
      {{"--listen", "127.0.0.1:9001", "--ring", ring}, 0, ""},
      {{"--ring-self", "127.0.0.1:9002", "--listen", "0.0.0.0:7000", "--ring", ring}, 1, ""},
      {{"--ring", ring}, 0, "--ring does not name this server, 127.0.0.1:8845 (see --ring-self)"},
      {{"--ring", ring, "--ring-self", "backend-3:9001"}, 0, "--ring does not name this server, backend-3:9001 (see --ring-self)"},
  };
  for (const auto& c : cases) {
    const server::FlagsResult result = Read(c.args);
    EXPECT_EQ(result.error, c.error) << c.args[1];
    if (c.error.empty()) {
      EXPECT_EQ(result.settings.ring.size(), 2u);
      EXPECT_EQ(result.settings.ringSelf, c.self) << c.args[1];
    }
  }
}

}  // namespace
}  // namespace tt::testing
