// SPDX-License-Identifier: MIT
#pragma once
// The check that no client was ever sent a card of another seat's hand before
// it was played, over everything each client of one room received.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/CardCode.h"
#include "server/ServerFixture.h"

namespace tt::testing {

using model::CardCode;
inline CardCode Code(const Json& name) { return *model::CodeOf(name.get<std::string>()); }

// Every card name anywhere in a message.
inline void CardsIn(const Json& json, std::set<CardCode>& out) {
  if (json.is_string()) {
    if (const auto code = model::CodeOf(json.get<std::string>())) out.insert(*code);
  } else if (json.is_structured()) {
    for (const Json& item : json) CardsIn(item, out);
  }
}

// What one client may know in a round: its own hand as dealt and the cards played.
struct Knowledge {
  std::set<CardCode> dealt;
  std::set<CardCode> played;
};

inline void CheckNothingHidden(const std::vector<std::vector<Json>>& logs) {
  std::vector<Knowledge> known(logs.size());
  std::map<int, std::vector<std::set<CardCode>>> handsByRound;
  for (std::size_t c = 0; c < logs.size(); ++c) {
    for (const Json& message : logs[c]) {
      if (message["t"] != "update") continue;
      if (!EventsOf(message, "dealt").empty()) {
        known[c] = {};
        for (const Json& card : message["view"]["hand"]) known[c].dealt.insert(Code(card));
        handsByRound[message["view"]["round"]].push_back(known[c].dealt);
      }
      for (const Json& e : EventsOf(message, "played")) known[c].played.insert(Code(e["card"]));
      std::set<CardCode> seen;
      CardsIn(message, seen);
      for (CardCode card : seen) {
        ASSERT_TRUE(known[c].dealt.count(card) || known[c].played.count(card))
            << "client " << c << " was sent " << model::CardName(card) << " in " << message.dump();
      }
    }
  }
  // The dealt hands are the deck, 13 each: a hand filled with another's cards would overlap.
  for (const auto& [round, hands] : handsByRound) {
    std::set<CardCode> all;
    for (const auto& hand : hands) {
      EXPECT_EQ(hand.size(), 13u);
      all.insert(hand.begin(), hand.end());
    }
    EXPECT_EQ(all.size(), 52u) << "round " << round;
  }
}

}  // namespace tt::testing
