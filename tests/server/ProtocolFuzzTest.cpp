// SPDX-License-Identifier: MIT
// The message reader against everything a hostile client could send: seeded
// mutations of every kind of real message, and bytes of no message at all.
// It must answer each with a message or a reason, never crash (the
// sanitizer build runs this too), and what it accepts must be well-formed.
#include <random>

#include "model/CardCode.h"
#include "server/Protocol.h"

namespace tt::testing {
namespace {

const std::vector<std::string> RealMessages{
    R"({"v":1,"t":"quick","name":"Ann"})",
    R"({"v":1,"t":"create","name":"Bo"})",
    R"({"v":1,"t":"quick","name":"Di","level":"hard"})",
    R"({"v":1,"t":"create","name":"Ed","level":"easy"})",
    R"({"v":1,"t":"join","room":"K7QF2M","name":"Cy"})",
    R"({"v":1,"t":"start"})",
    R"({"v":1,"t":"resume","room":"K7QF2M","token":"0123456789abcdef0123456789abcdef"})",
    R"({"v":1,"t":"bid","bid":3})",
    R"({"v":1,"t":"play","card":"10H"})",
    R"({"v":1,"t":"ready"})",
};

std::string Mutate(std::string text, std::mt19937& random) {
  const std::string alphabet = "{}[]\":,0123456789-.eEtrufalsnvbidcardnameroom\\u00ff \x01\x80\xc3\xa9";
  const int edits = std::uniform_int_distribution<int>(1, 6)(random);
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
    const char c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0: text.insert(at, 1, c); break;
      case 1: if (!text.empty()) text.erase(at, 1); break;
      case 2: if (!text.empty()) text[at] = c; break;
      default: text.insert(at, text.substr(at, 8)); break;
    }
  }
  return text;
}

void CheckAccepted(const server::Parsed& parsed) {
  using Kind = server::ClientMessage::Kind;
  const server::ClientMessage& m = parsed.message;
  EXPECT_LE(m.name.size(), 4u * server::NameCharacters);
  if (m.kind == Kind::Join || m.kind == Kind::Resume) {
    EXPECT_EQ(m.room.size(), 6u);
  }
  if (m.kind == Kind::Resume) {
    EXPECT_EQ(m.token.size(), 32u);
  }
  if (m.kind == Kind::Play) {
    EXPECT_FALSE(model::CardName(m.card).empty());
  }
}

TEST(ProtocolFuzz, SeededMutationsAndNoiseAreReadOrRefusedWithAReason) {
  std::mt19937 random(20270101);
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    if (i % 10 == 0) {
      const int size = std::uniform_int_distribution<int>(0, 64)(random);
      for (int k = 0; k < size; ++k) text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    } else {
      text = Mutate(RealMessages[static_cast<std::size_t>(i) % RealMessages.size()], random);
    }
    const server::Parsed parsed = server::ParseClientMessage(text);
    if (parsed.Ok()) {
      ++accepted;
      CheckAccepted(parsed);
    } else {
      EXPECT_FALSE(parsed.error.empty());
    }
  }
  // The mutations reach past the JSON reader into the fields' checks.
  EXPECT_GT(accepted, 100);
}

TEST(ProtocolFuzz, EveryRealMessageIsRead) {
  for (const std::string& text : RealMessages) EXPECT_TRUE(server::ParseClientMessage(text).Ok()) << text;
}

}  // namespace
}  // namespace tt::testing
