// SPDX-License-Identifier: MIT
#pragma once
// What the arena writes of a match: one line of JSON with the headless
// record's fields where they fit (each round's leader, bids, tricks won, score
// cells and running totals, and the match's winner), with --full also every
// hand as dealt and every trick.
#include <array>
#include <cstdint>
#include <string>

#include "arena/MatchPlay.h"

namespace tt::arena {

class MatchLog final : public MatchWatcher {
 public:
  explicit MatchLog(bool full) : full_(full) {}

  void BeforeMove(const model::Match& match, model::Seat seat, const model::Move& move) override;
  void AfterGather(const model::Match& match) override;
  void AfterRound(const model::Match& match) override;

  // The line of the finished match, numbered from 1.
  std::string Json(std::uint64_t number, const model::Match& end) const;

 private:
  struct Round {
    model::Seat leader = model::NoSeat;
    std::array<model::HandCards, model::Seats> hands{};
    std::array<model::Trick, model::TricksPerRound> tricks{};
    int trickCount = 0;
    std::array<int, model::Seats> bids{};
    std::array<int, model::Seats> won{};
    std::array<int, model::Seats> cells{};
    model::BySeat totals{};
  };

  void RoundJson(std::string& out, const Round& round, int number) const;

  bool full_;
  std::array<Round, model::RoundsPerMatch> rounds_{};
  int roundsDone_ = 0;
};

// Tenths as the score sheet writes them: "8.3", "-4", "0".
std::string TenthsText(int tenths);

}  // namespace tt::arena
