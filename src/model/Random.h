// SPDX-License-Identifier: MIT
#pragma once
// Where the match and its policies draw their random numbers: the table hands
// in the game's shared generator, the arena a seeded one per match and seat,
// a replay the draws the game made.
namespace tt::model {

class Random {
 public:
  virtual ~Random() = default;
  // A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace tt::model
