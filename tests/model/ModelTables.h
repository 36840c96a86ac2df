// SPDX-License-Identifier: MIT
#pragma once
// Small helpers for the model's tests: hands by name, and a generator whose
// first results are scripted.
#include <array>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Generator.h"
#include "model/Match.h"

namespace tt::model::test {

inline CardCode Code(const std::string& name) {
  const std::optional<CardCode> code = CodeOf(name);
  if (!code) throw std::invalid_argument("no card " + name);
  return *code;
}

inline HandCards HandOf(const std::vector<std::string>& names) {
  HandCards hand;
  for (const std::string& name : names) hand.Insert(Code(name));
  return hand;
}

class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::initializer_list<int> script, std::uint64_t seed = 1)
      : script_(script), generator_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (script_.empty()) return generator_.Range(minInclusive, maxExclusive);
    const int result = script_.front();
    script_.pop_front();
    if (result < minInclusive || (result >= maxExclusive && maxExclusive > minInclusive)) {
      throw std::logic_error("scripted result outside the range asked for");
    }
    return result;
  }

 private:
  std::deque<int> script_;
  Generator generator_;
};

// A table arranged so every rule shows: Bot1 holds hearts and clubs only,
// Bot2 ten spades and three clubs, Bot3 one spade, four clubs, eight
// diamonds; the human a little of everything.
inline std::array<HandCards, Seats> ArrangedHands() {
  return {HandOf({"AH", "KH", "3H", "2H", "AC", "2C", "3S", "4S", "9D", "8D", "7D", "6D", "5D"}),
          HandOf({"QH", "JH", "10H", "9H", "8H", "7H", "6H", "5H", "4H", "KC", "QC", "JC", "10C"}),
          HandOf({"AS", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "9C", "8C", "7C"}),
          HandOf({"2S", "6C", "5C", "4C", "3C", "AD", "KD", "QD", "JD", "10D", "4D", "3D", "2D"})};
}

// The arranged table with the given seat number opening the match.
inline Match ArrangedMatch(int firstLeader) {
  Match match = Match::New();
  ScriptedRandom leader{firstLeader};
  if (!match.DealThese(ArrangedHands(), leader)) throw std::logic_error("the arranged hands are not a deck");
  return match;
}

}  // namespace tt::model::test
