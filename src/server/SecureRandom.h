// SPDX-License-Identifier: MIT
#pragma once
// Room codes, seat tokens and the deals come from the kernel's cryptographic
// source: a player who sees his own cards, codes and tokens learns nothing
// of anyone else's.
#include <cstdint>
#include <string>

#include "model/Random.h"

namespace tt::server {

// Fills the bytes from getrandom; throws only when the kernel has none to give.
void SecureBytes(void* bytes, std::size_t size);

// 128 bits as 32 lower-case hex digits.
std::string SeatToken();

// A short code in letters and digits that cannot be taken for one another
// (no 0/O, 1/I/L): 31^6, close to 2^30 codes.
inline constexpr int RoomCodeLength = 6;
std::string RoomCode();
// Upper-cases a typed code; empty when it cannot be one.
std::string NormalRoomCode(const std::string& typed);

// The match's draws, unbiased by rejection.
class SecureRandom final : public model::Random {
 public:
  int Range(int minInclusive, int maxExclusive) override;
};

}  // namespace tt::server
