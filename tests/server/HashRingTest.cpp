// SPDX-License-Identifier: MIT
// Behind nginx's `hash $arg_room consistent;` each server process makes only
// codes that the hash leads back to it, so a room's later connections, which
// carry its code, reach the process that holds it.
#include <map>

#include "server/HashRing.h"
#include "server/SecureRandom.h"
#include "server/ServerFixture.h"

namespace tt::testing {
namespace {

std::vector<std::string> Codes(int count) {
  std::vector<std::string> codes;
  for (int i = 0; i < count; ++i) codes.push_back(server::RoomCode());
  return codes;
}

// Where Debian 12's nginx (1.22) sent these codes, read from its access log
// ($upstream_addr) behind `hash $arg_room consistent;` and these servers.
TEST(HashRing, ACodeReachesTheServerNginxSendsItTo) {
  const server::HashRing ring({"127.0.0.1:9001", "127.0.0.1:9002", "127.0.0.3:8845"});
  const std::pair<std::string, std::size_t> routed[] = {
      {"CZ6EP3", 2}, {"4VK5DM", 0}, {"3YJ834", 0}, {"FF494K", 1}, {"F3VM5Z", 2}, {"9PPMZ3", 1}, {"MME393", 2},
      {"KW6BF6", 0}, {"K5MBKV", 1}, {"Q75MMP", 0}, {"8D5KR4", 1}, {"M3N8HQ", 2}, {"KFTCGM", 2}, {"YGDB9U", 2},
      {"7RT94M", 2}, {"BJHXCS", 0}, {"GBN45J", 2}, {"F7TC6Y", 2}, {"HF3ZQ4", 0}, {"TKMUXV", 0}, {"CCRDNH", 0},
      {"MUG4V4", 1}, {"ZAHRQ4", 2}, {"3SRBPM", 1}
  };
  for (const auto& [code, server] : routed) EXPECT_EQ(ring.ServerOf(code), server) << code;
}

TEST(HashRing, CodesAreSharedOutAndLosingAServerMovesOnlyItsCodes) {
  const server::HashRing three({"10.0.0.1:8845", "10.0.0.2:8845", "10.0.0.3:8845"});
  const server::HashRing two({"10.0.0.1:8845", "10.0.0.2:8845"});
  std::map<std::size_t, int> shares;
  for (const std::string& code : Codes(3000)) {
    const std::size_t before = three.ServerOf(code);
    ++shares[before];
    if (before < 2) {
      EXPECT_EQ(two.ServerOf(code), before) << code;
    }
  }
  for (std::size_t s = 0; s < 3; ++s) {
    EXPECT_GT(shares[s], 600) << s;
    EXPECT_LT(shares[s], 1400) << s;
  }
}

TEST(HashRing, AServerInARingMakesOnlyCodesThatLeadBackToIt) {
  server::Settings settings = FastSettings();
  settings.ring = {"127.0.0.1:9001", "127.0.0.1:9002", "127.0.0.1:9003"};
  settings.ringSelf = 2;
  const server::HashRing ring(settings.ring);
  RunningServer server(settings);
  for (int i = 0; i < 12; ++i) {
    TestClient maker(server.Port());
    maker.Send({{"t", "create"}, {"name", "Ann"}});
    const std::string code = (*maker.Until("seated"))["room"];
    EXPECT_EQ(ring.ServerOf(code), 2u) << code;
  }
}

}  // namespace
}  // namespace tt::testing
